/*
 * Declares the subcommands of the program and runs the one that the user names. Each Add function
 * registers options and a callback; parsing fills the options and then calls the callback, so the
 * real work happens inside the parse call in main. Whatever that work throws therefore comes out
 * of the parse and ends as an error message and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/GeneratePanelCode.h"
#include "app/PlayOptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Heap.h"
#include "script/LuaManual.h"
#include "tools/pack/Pack.h"
#include "tools/serve/Serve.h"

namespace helvon {
namespace {

void AddPlay(CLI::App& commands) {
    // Shared, because the parser writes into these options and the callback reads them after this
    // function has returned.
    const auto options = std::make_shared<PlayOptions>();
    CLI::App* play = commands.add_subcommand("play", "Run the client");
    options->AddTo(*play);
    play->callback([options] {
        ReserveHeap();
        QuitOnSignals();
        App(options->Setup()).Run(!options->unpaced);
    });
}

void AddPack(CLI::App& commands) {
    const auto options = std::make_shared<PackOptions>();
    CLI::App* pack = commands.add_subcommand("pack", "Compile content into OUT/packaged and OUT/cdn");
    pack->add_option("SOURCE", options->source, "The content folder")->required();
    pack->add_option("OUT", options->out, "Where to write")->required();
    pack->add_option("--cache", options->cache, "Keep baked pictures and sounds here for the next run")
        ->type_name("DIR");
    // Two values follow --generate: the template goes into `first`, the file into `second`. Both
    // stay empty without the option.
    const auto draft = std::make_shared<std::pair<std::string, std::string>>();
    pack->add_option("--generate", *draft, "Also draft a panel's code, as FILE.lua or FILE.cpp")
        ->type_name("TEMPLATE FILE");
    // The check comes before packing, so a file name that is taken stops the command before
    // anything is written.
    pack->callback([options, draft] {
        // A draft is where a panel's code begins, never a replacement for what someone wrote since.
        if (!draft->second.empty() && (FileExists(draft->second) || FolderExists(draft->second)))
            throw Error("{} already exists, and --generate writes only a new file: move it away or name another",
                        draft->second);
        // The draft is made from the bundles that this writes, so it has to come second.
        Pack(*options);
        if (!draft->first.empty()) GeneratePanelCode(options->out, draft->first, draft->second);
    });
}

void AddServe(CLI::App& commands) {
    CLI::App* serve = commands.add_subcommand("serve", "Run the back end for development, on this machine only");
    const CLI::Option* settings = serve->add_option("--settings", "The settings file")->type_name("FILE");
    const CLI::Option* folder = serve->add_option("OUT", "What `helvon pack` wrote")->required();
    const CLI::Option* cdn =
        serve->add_option("--cdn", "Where the clients fetch the update: a copy of OUT/cdn on any web server")
            ->type_name("URL");
    // The captured pointers belong to `commands` in main, which outlives the parse. Their values
    // are read only when the callback runs.
    serve->callback([=] {
        ServeUntilSignalled(LoadSettings(settings->as<std::string>()), folder->as<std::string>(),
                            cdn->as<std::vector<std::string>>());
    });
}

void AddReference(CLI::App& commands) {
    commands.add_subcommand("reference", "Print what Lua sees, as Markdown")->callback([] {
        fmt::print("{}", LuaManual());
    });
}

}  // namespace
}  // namespace helvon

int main(int count, char** arguments) {
    CLI::App commands("Helvon, the native client of a Lua-driven game", "helvon");
    commands.require_subcommand(1);
    helvon::AddPlay(commands);
    helvon::AddPack(commands);
    helvon::AddServe(commands);
    helvon::AddReference(commands);

    try {
        commands.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too; exit prints the text and gives the fitting exit
        // code. ParseError is itself a std::exception, so this handler has to stand first.
        return commands.exit(error);
    } catch (const std::exception& error) {
        helvon::Log::Error(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
