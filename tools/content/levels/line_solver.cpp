#include "content/levels/line_solver.h"

#include <array>
#include <bit>

namespace tallygrid::content {
namespace {

// A line is walked by a cursor that stands before a cell, and either steps over a clear cell or lays a run
// and the clear cell after it. Bit i of a set of cursors stands before cell i, so that one shift moves them
// all.
using Cursors = std::uint64_t;

constexpr int MostClues = (LargestSide + 1) / 2;

LineBits FirstCells(int count) {
    return (LineBits{1} << count) - 1;
}

Cursors StepForward(Cursors cursors, LineBits clear) {
    for (int stride = 1; stride <= LargestSide; stride *= 2) {
        cursors |= (cursors & clear) << stride;
        clear &= clear >> stride;
    }
    return cursors;
}

Cursors StepBack(Cursors cursors, LineBits clear) {
    for (int stride = 1; stride <= LargestSide; stride *= 2) {
        cursors |= (cursors >> stride) & clear;
        clear &= clear >> stride;
    }
    return cursors;
}

Cursors RoomForRun(int run, LineBits fill, LineBits clear) {
    Cursors room = clear >> run;
    for (int cell = 0; cell < run; ++cell) room &= fill >> cell;
    return room;
}

// The rows of a grid, or its columns.
struct Lines {
    std::vector<std::vector<int>> Clues;
    std::vector<LineOptions> Options;
    LineBits Changed = 0;

    Lines(const Grid& answer, LineBits (Grid::*line)(int) const) : Changed(FirstCells(answer.Side())) {
        for (int index = 0; index < answer.Side(); ++index) Clues.push_back(CluesOf((answer.*line)(index)));
        Options.assign(answer.Side(), {Changed, Changed});
    }
};

// Narrows every line that changed, and hands what it decides to the crossing lines.
void Sweep(Lines& lines, Lines& crossing) {
    const int side = static_cast<int>(lines.Options.size());
    for (; lines.Changed != 0; lines.Changed &= lines.Changed - 1) {
        const int index = std::countr_zero(lines.Changed);
        const LineOptions before = lines.Options[index];
        const LineOptions after = NarrowLine(before, lines.Clues[index], side);
        lines.Options[index] = after;

        LineBits decided = (before.MayFill ^ after.MayFill) | (before.MayClear ^ after.MayClear);
        crossing.Changed |= decided;
        for (; decided != 0; decided &= decided - 1) {
            const int cell = std::countr_zero(decided);
            LineOptions& other = crossing.Options[cell];
            LineBits& ruledOut = (after.MayFill >> cell & 1) != 0 ? other.MayClear : other.MayFill;
            ruledOut &= ~(LineBits{1} << index);
        }
    }
}

int UndecidedCount(const Lines& lines) {
    int count = 0;
    for (const LineOptions& options : lines.Options)
        count += std::popcount(options.MayFill & options.MayClear);
    return count;
}

}  // namespace

std::vector<int> CluesOf(LineBits line) {
    std::vector<int> clues;
    while (line != 0) {
        line >>= std::countr_zero(line);
        clues.push_back(std::countr_one(line));
        line >>= clues.back();
    }
    return clues;
}

LineOptions NarrowLine(LineOptions options, std::span<const int> clues, int length) {
    // One more clear cell at the end lets the last run be laid like any other.
    const LineBits clear = options.MayClear | LineBits{1} << length;

    // Forwards: where the cursor can stand after each number of runs, and where each run can start.
    std::array<Cursors, MostClues + 1> reached{StepForward(1, clear)};
    std::array<Cursors, MostClues> starts{};
    for (size_t run = 0; run < clues.size(); ++run) {
        starts[run] = reached[run] & RoomForRun(clues[run], options.MayFill, clear);
        reached[run + 1] = StepForward(starts[run] << (clues[run] + 1), clear);
    }

    // Backwards: keep the cursors that also get to the end of the line.
    LineOptions narrowed;
    Cursors live = Cursors{1} << (length + 1);
    for (size_t laid = clues.size();; --laid) {
        live = StepBack(live, clear) & reached[laid];
        narrowed.MayClear |= live & (live >> 1) & clear;
        if (laid == 0) break;

        const int run = clues[laid - 1];
        live = (live >> (run + 1)) & starts[laid - 1];
        for (int cell = 0; cell < run; ++cell) narrowed.MayFill |= live << cell;
        narrowed.MayClear |= live << run;
    }
    narrowed.MayClear &= FirstCells(length);
    return narrowed;
}

Solving SolveByLines(const Grid& answer) {
    Lines rows(answer, &Grid::Row);
    Lines columns(answer, &Grid::Column);
    Solving solving{Grid(answer.Side())};
    for (bool rowsNext = true; (rows.Changed | columns.Changed) != 0; rowsNext = !rowsNext) {
        const int before = UndecidedCount(rows);
        Sweep(rowsNext ? rows : columns, rowsNext ? columns : rows);
        if (UndecidedCount(rows) < before) ++solving.Sweeps;
    }

    for (int y = 0; y < answer.Side(); ++y) {
        const LineBits undecided = rows.Options[y].MayFill & rows.Options[y].MayClear;
        for (int x = 0; x < answer.Side(); ++x) {
            if ((undecided >> x & 1) != 0) solving.Undecided.Flip(x, y);
        }
    }
    return solving;
}

}  // namespace tallygrid::content
