/*
 * Shows the state of one line's clues by colours on the strip and by colour tags inside the
 * label's text. Because the tags live in the text itself, each change of state or of single
 * numbers first strips the old ones. A tap passes the line on through GameBoard's event.
 */
#include "puzzle/board/line_limit.h"

#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "puzzle/play/game_board.h"
#include "screens/widgets/mod_data.h"

namespace tallygrid {
namespace {

constexpr Color FinishedTextColor{0.5f, 0.5f, 0.5f, 1};
constexpr const char* GreyTag = "<color=grey>";
constexpr const char* ColorEndTag = "</color>";

Color TextColorOf(LineFinishState state) {
    if (state == LineFinishState::TipFinish) return ModData::Ins()->color_TipGreen;
    return state == LineFinishState::Finish ? FinishedTextColor : Color::Black();
}

}  // namespace

void LineLimit::SetState(LineFinishState state) {
    const ModData& palette = *ModData::Ins();
    // Both finished states share the grey ground and differ only in the colour of the text.
    _background->SetColor(state == LineFinishState::NotFinish ? palette.color_normal : palette.color_grey);
    _label->SetColor(TextColorOf(state));
    _label->SetText(RemoveRichTextColor(_label->GetText()));
}

void LineLimit::SetRestoredGrey() {
    _background->SetColor(ModData::Ins()->color_grey);
    _label->SetColor(ModData::Ins()->color_fontGrey);
}

void LineLimit::GreySingleNumbers(const std::vector<int>& flags) {
    // Must match the separators with which the clue texts were joined, or the split yields the
    // wrong count.
    const char separator = _line.isRow ? ' ' : '\n';
    const std::vector<std::string> numbers =
        plain_text::Split(RemoveRichTextColor(_label->GetText()), separator);
    // Flags belong to numbers by position, so on a mismatch the label keeps its present text.
    if (numbers.size() != flags.size()) {
        log::Warning("错误：单个数字置灰时，数组长度和限制长度不一致！");
        return;
    }
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += separator;
        // For the row text "2 1 3" the flags 0, 1, 0 wrap only the 1.
        text += flags[i] == 1 ? GreyTag + numbers[i] + ColorEndTag : numbers[i];
    }
    _label->SetText(std::move(text));
}

std::string LineLimit::RemoveRichTextColor(std::string_view text) {
    return plain_text::ReplaceAll(plain_text::ReplaceAll(text, GreyTag, ""), ColorEndTag, "");
}

void LineLimit::Bind(Binder& bind) {
    _background = Object().Require<Image>();
    bind.Field("Clues", _label);
}

void LineLimit::OnPointerClick(PointerEvent&) {
    GameBoard::EventUseTip.Trigger(_line.isRow, _line.index);
}

}  // namespace tallygrid
