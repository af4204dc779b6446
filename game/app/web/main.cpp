// The browser's entry point: the game, or with ?flow=NAME one scripted flow.
#include "app/web/WebFlow.h"
#include "app/web/WebGame.h"
#include "app/web/WebPage.h"
#include "eng/Log.h"

int main() {
    // The page has no log file: the browser's console keeps every line.
    eng::setTerminalLevel(eng::LogLevel::Info);
    // Both live on after main returns: storage and the page's frames call them back.
    std::string flow = WebPage::query("flow");
    if (!flow.empty()) {
        static WebFlow play(flow);
        play.start();
        return 0;
    }
    static WebGame game;
    game.start();
    return 0;
}
