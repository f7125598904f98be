#pragma once

#include <functional>
#include <map>
#include <string>

#include "activities/adventure/map/adventure_map.h"
#include "engine/animation/tween.h"
#include "engine/graphics/line.h"
#include "engine/templates/template.h"

namespace tallygrid {

// The layer of paths between the nodes of a map: blue between two won levels, gray where the way is still
// open, and one red path to the selected node. A path takes its course from the places of its two levels.
//
// Attributes: line (the template of a path), blueBtnTex, grayBtnTex, redBtnTex.
class AdventureLines : public Component {
public:
    // How often the texture repeats along the path with a key such as "1-1-2": map, from, to.
    static float GetLineTiling(const std::string& key);

    // Takes every path away, and makes ready for those of this map.
    void ClearLines(int mapID, AdventureMap map);
    // Draws the main path and all ways out of a won level, but for those into `withheld`.
    void InitAdventureLine(const std::vector<int>& withheld);
    // Null when that path is drawn already.
    Line* AddLine(int from, int to);
    // Without the red one.
    std::vector<Ref<Line>> Drawn() const;

    // Lays the red path over the one that leads to the level, and runs `onArrival` at once or when it has
    // grown to its end. Without such a path nothing happens.
    void ChangeAdventureLine(int levelID, bool isAnim, std::function<void()> onArrival);
    bool IsGrowing() const { return _growth.IsActive(); }

    void Bind(Binder& bind) override;

private:
    std::string KeyOf(int from, int to) const;
    Line& MakeLine(int from, int to, SpritePtr texture);
    void RemoveRedLine();

    TemplatePtr _line;
    SpritePtr blueBtnTex;
    SpritePtr grayBtnTex;
    SpritePtr redBtnTex;
    int _mapID = 0;
    AdventureMap _map;
    std::map<std::string, Ref<Line>> adventureMapLines;
    Ref<Line> _redLine;
    Tween _growth;
};

}  // namespace tallygrid
