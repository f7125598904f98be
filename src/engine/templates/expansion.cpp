/*
 * Turns a template tree as written into the tree that gets built. An element is first copied with
 * its variables filled in, then its children are expanded in the same way, and last the included
 * roots and styles are laid beneath it, filling only the gaps it left. Pieces take their
 * parameters by removing attributes from the element that uses them, so those do not reach the
 * result. One Expansion serves one call and carries a count of the work done, while the depth is
 * passed down to stop pieces that take themselves in.
 */
#include "engine/templates/expansion.h"

#include <optional>

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "engine/templates/expression.h"
#include "engine/templates/theme.h"

namespace tallygrid {
namespace {

constexpr int MaxDepth = 96;
constexpr int MaxObjects = 50'000;

// Removing what is read lets CheckNoAttributeLeft spot unknown attributes and keeps parameters off
// the finished element.
std::optional<std::string> TakeAttribute(TemplateNode& node, std::string_view name) {
    const auto found = std::ranges::find(node.Attributes, name, &TemplateNode::Attribute::Name);
    if (found == node.Attributes.end()) return std::nullopt;
    std::string value = std::move(found->Value);
    node.Attributes.erase(found);
    return value;
}

// An attribute written with an empty value also counts as missing on a node made by Head, which
// drops it.
std::string TakeRequired(TemplateNode& node, std::string_view name) {
    std::optional<std::string> value = TakeAttribute(node, name);
    if (!value) node.Fail(fmt::format("{} needs the attribute \"{}\"", node.Element, name));
    return std::move(*value);
}

int ToInteger(const TemplateNode& node, const std::string& text) {
    const std::optional<int> number = plain_text::ParseNumber<int>(text);
    // With both numbers held to 50'000 either way, the sum of "from" and the round in AddRepeats
    // stays below 100'000. A negative count passes here and gives no rounds.
    if (!number || std::abs(static_cast<long>(*number)) > MaxObjects) {
        node.Fail(fmt::format("\"{}\" is not a small whole number", text));
    }
    return *number;
}

void CheckNoAttributeLeft(const TemplateNode& node) {
    if (node.Attributes.empty()) return;
    node.Fail(fmt::format("{} has no attribute \"{}\"", node.Element, node.Attributes.front().Name));
}

std::string Substituted(const TemplateNode& node, std::string_view text, const Variables& variables) {
    try {
        return Substitute(text, variables);
    } catch (const std::invalid_argument& failure) {
        node.Fail(failure.what());
    }
}

// The element without its children and its condition. Empty attributes are dropped.
TemplateNode Head(const TemplateNode& source, const Variables& variables) {
    TemplateNode head{.Element = source.Element, .File = source.File, .Line = source.Line};
    for (const auto& [name, written] : source.Attributes) {
        std::string value = Substituted(source, written, variables);
        // A value that comes out empty leaves a gap, which a style or an included root may then
        // fill.
        if (!value.empty() && name != "if") head.Attributes.push_back({name, std::move(value)});
    }
    return head;
}

// AddChildren asks this before Head, so a dropped element may hold expressions that would fail. A
// false comparison such as "$(2 > 3)" comes out as "0" and drops it.
bool IsWanted(const TemplateNode& source, const Variables& variables) {
    const std::string* condition = source.Find("if");
    if (!condition) return true;
    const std::string value = Substituted(source, *condition, variables);
    return !value.empty() && value != "0" && value != "false";
}

// Takes the values of the parameters that `piece` declares out of its user's attributes.
Variables TakeParameters(const TemplateNode& piece, TemplateNode& user) {
    Variables variables;
    for (const TemplateNodePtr& child : piece.Children) {
        if (child->Element != "Param") continue;
        const std::string* name = child->Find("name");
        if (!name) child->Fail("Param needs the attribute \"name\"");
        const std::string* fallback = child->Find("default");
        // Parameters are settled in order, so a default can use those before it: with w = "40",
        // the default "$(w * 2)" gives "80".
        variables[*name] = fallback && !user.Find(*name) ? Substituted(*child, *fallback, variables)
                                                         : TakeRequired(user, *name);
    }
    return variables;
}

// Puts what `base` has beneath what `node` has.
void Underlay(TemplateNode& node, TemplateNode base) {
    for (TemplateNode::Attribute& attribute : base.Attributes) {
        // The node's own value stays, so whatever is laid first beats whatever is laid after it.
        if (!node.Find(attribute.Name)) node.Attributes.push_back(std::move(attribute));
    }
    node.Children.insert(node.Children.begin(), base.Children.begin(), base.Children.end());
}

class Expansion {
public:
    TemplateNode Root(const TemplateNode& root) {
        // A root has no user, so one without attributes stands in, and a parameter without a
        // default fails.
        TemplateNode user{.Element = root.Element, .File = root.File, .Line = root.Line};
        return Element(root, TakeParameters(root, user), 0);
    }

private:
    TemplateNode Element(const TemplateNode& source, const Variables& variables, int depth) {
        TemplateNode node = Head(source, variables);
        AddChildren(node, source, variables, depth);
        Resolve(node, depth);
        return node;
    }

    // Lays the included root, the named styles and the element's own style beneath `node`.
    void Resolve(TemplateNode& node, int depth) {
        // An included root can be an Include itself. Its "template" attribute then comes in
        // through Apply, and the next round loads it. Raising the depth each time lets AddChildren
        // stop a circle of such roots.
        while (node.Element == "Include") {
            const std::string path = TakeRequired(node, "template");
            const TemplatePtr included = assets::Load<Template>(path);
            if (!included) node.Fail(fmt::format("there is no template \"{}\"", path));
            Apply(*included->Source(), node, ++depth);
            node.Element = included->Source()->Element;
        }
        // Named styles go before the style of the element's name, so they win where both set an
        // attribute.
        ApplyNamedStyles(node, depth);
        if (const TemplateNode* own = theme::FindStyle(node.Element)) ApplyStyle(*own, node, depth);
    }

    // The last style named wins, so it goes in first.
    void ApplyNamedStyles(TemplateNode& node, int depth) {
        // Taken off the node at once, so that a style's own "style" can land in the empty place
        // for ApplyStyle to follow. The words point into `names`, which must outlive the loop.
        const std::string names = TakeAttribute(node, "style").value_or("");
        const std::vector<std::string_view> words = plain_text::Words(names);
        for (auto name = words.rbegin(); name != words.rend(); ++name) {
            const TemplateNode* style = theme::FindStyle(*name);
            if (!style) node.Fail(fmt::format("there is no style \"{}\"", *name));
            ApplyStyle(*style, node, depth);
        }
    }

    // Follows what this style builds on before the caller's next word, so in style="a b" whatever
    // b builds on still beats a. A style that builds on itself ends at the depth check.
    void ApplyStyle(const TemplateNode& style, TemplateNode& node, int depth) {
        Apply(style, node, depth + 1);
        ApplyNamedStyles(node, depth + 1);
    }

    // Lays a style or an included root beneath `node`. The styles that it builds on join the node's own.
    void Apply(const TemplateNode& piece, TemplateNode& node, int depth) {
        const Variables variables = TakeParameters(piece, node);
        TemplateNode base = Head(piece, variables);
        // The name files the style in the theme and must not become an attribute of the element.
        if (piece.Element == "Style") TakeAttribute(base, "name");
        // Underlay would drop the base's styles when the node has its own. Joined, "card" from the
        // base and "wide" from the node give "card wide", in which wide wins.
        if (base.Find("style") && node.Find("style")) {
            node.Attributes.push_back(
                {"style", TakeRequired(base, "style") + " " + TakeRequired(node, "style")});
        }
        AddChildren(base, piece, variables, depth);
        Underlay(node, std::move(base));
    }

    // The variables come as a copy, so a Let holds for the siblings after it and what they
    // contain, and ends with this parent.
    void AddChildren(TemplateNode& node, const TemplateNode& source, Variables variables, int depth) {
        if (depth > MaxDepth) source.Fail("a template or a style takes itself in");
        // Counts calls, one for each element, piece laid or round expanded, rather than the
        // objects in the result.
        if (++_count > MaxObjects) source.Fail("the template is too large");
        for (const TemplateNodePtr& child : source.Children) {
            if (child->Element == "Param" || !IsWanted(*child, variables)) continue;
            if (child->Element == "Let") {
                TemplateNode let = Head(*child, variables);
                const std::string name = TakeRequired(let, "name");
                // Head has already used the old value, so with n = "2" a Let of n to "$(n + 1)"
                // gives "3".
                variables[name] = TakeAttribute(let, "value").value_or("");
                CheckNoAttributeLeft(let);
            } else if (child->Element == "Repeat") {
                AddRepeats(node, *child, variables, depth + 1);
            } else {
                node.Children.push_back(
                    std::make_shared<TemplateNode>(Element(*child, variables, depth + 1)));
            }
        }
    }

    void AddRepeats(TemplateNode& node, const TemplateNode& source, Variables variables, int depth) {
        TemplateNode repeat = Head(source, variables);
        const int count = ToInteger(repeat, TakeRequired(repeat, "count"));
        const int first = ToInteger(repeat, TakeAttribute(repeat, "from").value_or("0"));
        const std::optional<std::string> counter = TakeAttribute(repeat, "var");
        CheckNoAttributeLeft(repeat);
        for (int i = 0; i < count; ++i) {
            // Without a counter every round is the same, and shares the nodes of the first.
            if (counter || i == 0) {
                // With count 3 and from 2, the rounds see "2", "3" and "4".
                if (counter) variables[*counter] = std::to_string(first + i);
                repeat.Children.clear();
                AddChildren(repeat, source, variables, depth);
            }
            node.Children.insert(node.Children.end(), repeat.Children.begin(), repeat.Children.end());
            // Rounds that share nodes do not raise _count, so the list itself is bounded too.
            if (node.Children.size() > MaxObjects) source.Fail("the template is too large");
        }
    }

    int _count = 0;
};

}  // namespace

TemplateNodePtr Expand(const TemplateNode& root) {
    return std::make_shared<const TemplateNode>(Expansion().Root(root));
}

}  // namespace tallygrid
