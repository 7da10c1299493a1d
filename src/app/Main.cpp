#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int count, char** arguments) {
    CLI::App commands("Helvon, the native client of a Lua-driven game", "helvon");
    commands.require_subcommand(1);

    try {
        commands.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        return commands.exit(error);
    } catch (const std::exception& error) {
        helvon::Log::Error(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
