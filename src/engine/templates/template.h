#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

// An element of a template, with its styles, includes, repeats and parameters resolved.
struct TemplateNode {
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    std::string Element;
    std::vector<Attribute> Attributes;
    std::vector<std::shared_ptr<const TemplateNode>> Children;
    std::shared_ptr<const std::string> File;
    int Line = 0;

    // Null when it has no such attribute.
    const std::string* Find(std::string_view name) const;
    // Throws an `AssetError` that names the file and the line.
    [[noreturn]] void Fail(std::string_view problem) const;
};

using TemplateNodePtr = std::shared_ptr<const TemplateNode>;

// What `TemplateNode::Fail` throws: the message names the file and the line.
class TemplateError : public AssetError {
public:
    TemplateError(const std::string& file, int line, std::string_view problem);

    // Of the file at fault, which may be a piece or the theme that the template being built takes in.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// A tree of scene objects and components as data. content/templates/README.md describes the format.
class Template : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Template;

    // Throws when the text is not well-formed.
    Template(std::string path, std::string_view xml);

    // As written.
    const TemplateNodePtr& Source() const { return _source; }
    // Resolved on first use, and again once a template has been set aside since.
    const TemplateNodePtr& Root() const;

    // Builds the tree under `parent`, or at the top of the scene, and names it as the template unless it
    // names itself. On an error nothing of it stays.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    // Should the template, or a piece or the theme that it takes in, fail to resolve or to build, the file at
    // fault is rejected (`assets::Reject`); when the loader sets it aside, the attempt is made again with
    // what serves instead, which for this template's own path it keeps from then on. Otherwise the error
    // stands.
    template <class Attempt>
    decltype(auto) Mending(Attempt attempt) const;

    mutable TemplateNodePtr _source;
    mutable TemplateNodePtr _root;
    mutable int _rootSetAside = 0;
};

// Another object as `original` was when its template made it, whatever has happened to it since.
SceneObject& Clone(const SceneObject& original, SceneObject* parent);

}  // namespace tallygrid
