#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/input/pointer.h"
#include "puzzle/model/board_line.h"

namespace tallygrid {

// The clue strip of one row or column. A tap on it asks the play screen for a hint on its line.
class LineLimit : public Component, public PressHandler {
public:
    void SetLine(BoardLine line) { _line = line; }
    // The numbers, joined by blanks for a row and by line breaks for a column.
    void SetClues(std::string clues) { _label->SetText(std::move(clues)); }
    Text& Label() const { return *_label; }

    // Colours the whole strip, and ends the greying of single numbers.
    void SetState(LineFinishState state);
    // The look of a line that was finished before the level was opened.
    void SetRestoredGrey();
    // Greys the numbers whose flag is 1.
    void GreySingleNumbers(const std::vector<int>& flags);
    // A strip's text without the tags that grey its numbers.
    static std::string RemoveRichTextColor(std::string_view text);

    void Bind(Binder& bind) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    Ref<Image> _background;
    Ref<Text> _label;

    BoardLine _line;
};

}  // namespace tallygrid
