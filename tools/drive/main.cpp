/*
 * Reads commands from standard input, one a line, and writes one JSON answer for each until the
 * input ends or the game quits. A failed command only yields an error answer; a failed start ends
 * the program with code 1.
 */
#include <iostream>

#include <CLI/App.hpp>

#include "drive/commands.h"

using namespace tallygrid;

int main(int argc, char** argv) try {
    constexpr std::int64_t LatestStart = 100'000'000'000;
    DriveOptions options;
    const auto addOptions = [&](CLI::App& parser) {
        parser.add_option("--now", options.Now, "The wall clock at the start, in Unix seconds")
            ->check(CLI::Range(std::int64_t{0}, std::int64_t{LatestStart}));
        parser.add_option("--seed", options.Seed, "The seed of all random numbers");
        parser.add_option("--show", options.Shown, "A template file to lay over the game, to look at it")
            ->check(CLI::ExistingFile);
    };
    if (const std::optional<int> exitCode = options.Parse(argc, argv, "drive", addOptions)) return *exitCode;
    Driver driver(options);
    // IsRunning is asked first, so no further line is read after a quit.
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        // endl flushes, so a program at the other end of a pipe gets each answer before it sends
        // more.
        std::cout << Execute(driver, line).ToString() << std::endl;
    }
} catch (const std::exception& failure) {
    std::cerr << "drive: " << failure.what() << '\n';
    return 1;
}
