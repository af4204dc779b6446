// The browser's entry point: the game, or with ?flow=NAME one scripted flow.
#include "app/web/WebFlow.h"
#include "app/web/WebGame.h"
#include "app/web/WebPage.h"

int main() {
    std::string flow = WebPage::query("flow");
    if (!flow.empty()) return WebFlow(flow).run();
    static WebGame game;  // lives on after main returns: the page's frames run it
    game.start();
    return 0;
}
