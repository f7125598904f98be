/*
 * Reads template XML into nodes, resolves them when first needed and builds objects from them. A
 * Template keeps both the tree as written and the resolved one. Root and Instantiate work inside
 * Mending, which tries again when a file at fault has been set aside. The count of files set aside
 * is shared by all templates and tells each when its resolved tree may be out of date.
 */
#include "engine/templates/template.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/templates/expansion.h"
#include "engine/templates/instantiation.h"
#include "engine/templates/theme.h"

namespace tallygrid {
namespace {

constexpr int MaxDepth = 64;

// How many templates have been set aside for failing to build. A root resolved before took them in, perhaps.
int templatesSetAside = 0;

// Turns parsed XML into nodes that know their lines.
class SourceReader {
public:
    SourceReader(std::string file, std::string_view xml)
        : _file(std::make_shared<const std::string>(std::move(file))), _xml(xml) {}

    TemplateNodePtr Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size());
        if (!result) NodeAt(result.offset).Fail(result.description());
        return Read(document.document_element(), 0);
    }

private:
    // Offsets only rise, so each line is counted once.
    TemplateNode NodeAt(size_t offset) {
        for (; _counted < std::min(offset, _xml.size()); ++_counted) _line += _xml[_counted] == '\n';
        return {.File = _file, .Line = _line};
    }

    TemplateNodePtr Read(const pugi::xml_node& element, int depth) {
        // Must come before the children are read, as NodeAt cannot go back to an earlier offset.
        TemplateNode node = NodeAt(element.offset_debug());
        // By default pugixml leaves out comments and text of blanks alone, so indentation does not
        // end up here.
        if (element.type() != pugi::node_element) node.Fail("stray text between elements");
        if (depth > MaxDepth) node.Fail("elements are nested too deeply");
        node.Element = element.name();
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (node.Find(attribute.name()))
                node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            node.Attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : element.children())
            node.Children.push_back(Read(child, depth + 1));
        return std::make_shared<const TemplateNode>(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    std::string_view _xml;
    size_t _counted = 0;
    int _line = 1;
};

}  // namespace

const std::string* TemplateNode::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
        if (attribute.Name == name) return &attribute.Value;
    }
    return nullptr;
}

void TemplateNode::Fail(std::string_view problem) const {
    throw TemplateError(*File, Line, problem);
}

// Cuts off ".xml", as assets are loaded and rejected by a path without it: "ui/Panel.xml" becomes
// "ui/Panel".
TemplateError::TemplateError(const std::string& file, int line, std::string_view problem)
    : AssetError(fmt::format("{}:{}: {}", file, line, problem)),
      _path(file.ends_with(".xml") ? file.substr(0, file.size() - 4) : file) {}

Template::Template(std::string path, std::string_view xml)
    : Asset(std::move(path)), _source(SourceReader(Path() + ".xml", xml).Read()) {}

// The decltype(auto) passes references through, so Root returns _root itself rather than a copy.
template <class Attempt>
decltype(auto) Template::Mending(Attempt attempt) const {
    // Each round sets one file aside, so the rounds end.
    while (true) {
        try {
            return attempt();
        } catch (const TemplateError& failure) {
            if (!assets::Reject(failure.Path(), failure.what())) throw;
            // Both steps must come before the next round: the count makes Root expand anew, and
            // the reset drops a theme that may come from the file set aside.
            ++templatesSetAside;
            theme::Reset();
            if (failure.Path() == Path()) {
                const TemplatePtr serving = assets::Load<Template>(Path());
                if (!serving) throw;
                _source = serving->Source();
            }
        }
    }
}

const TemplateNodePtr& Template::Root() const {
    return Mending([this]() -> const TemplateNodePtr& {
        // A template set aside makes this stale even if it is not used here, as there is no record
        // of what the root took in.
        if (!_root || _rootSetAside != templatesSetAside) {
            _root = Expand(*_source);
            _rootSetAside = templatesSetAside;
        }
        return _root;
    });
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    // Root mends errors of expansion itself; this covers those found while building, such as an
    // unknown element.
    return Mending([&]() -> SceneObject& {
        // Held, as what the build runs may resolve this template anew.
        const TemplateNodePtr root = Root();
        return Instantiation::Build(root, Name(), parent);
    });
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
    return Instantiation::Copy(original, parent);
}

}  // namespace tallygrid
