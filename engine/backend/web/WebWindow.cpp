#include "backend/web/WebWindow.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "eng/Application.h"
#include "eng/Director.h"
#include "eng/EditBox.h"

namespace eng {
namespace {

// The window that run was last called on. The exported functions and runFrame do nothing while it
// is null.
WebWindow* current = nullptr;

// clang-format off
EM_JS(void, fitCanvas, (const char* selector, float designWidth, float designHeight), {
    var canvas = document.querySelector(UTF8ToString(selector));
    // The canvas's parent is the part of the screen inside the safe-area insets.
    var area = canvas.parentElement;
    var fit = function() {
        var scale = Math.min(area.clientWidth / designWidth, area.clientHeight / designHeight);
        var width = Math.max(1, Math.floor(designWidth * scale)), height = Math.max(1, Math.floor(designHeight * scale));
        canvas.style.width = width + "px";
        canvas.style.height = height + "px";
        var ratio = window.devicePixelRatio || 1;
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
    };
    fit();
    window.addEventListener("resize", fit);
    window.addEventListener("orientationchange", fit);
});

EM_JS(void, listenToPage, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    var finger = null;
    var send = function(phase, event) {
        var box = canvas.getBoundingClientRect();
        var x = (event.clientX - box.left) * canvas.width / Math.max(1, box.width);
        var y = (event.clientY - box.top) * canvas.height / Math.max(1, box.height);
        _pellowinTouch(phase, x, y);
    };
    canvas.style.touchAction = "none";
    canvas.addEventListener("pointerdown", function(event) {
        if (finger !== null || !event.isPrimary || event.button > 0) return;
        finger = event.pointerId;
        canvas.setPointerCapture(finger);
        send(0, event);
        event.preventDefault();
    });
    canvas.addEventListener("pointermove", function(event) { if (event.pointerId === finger) send(1, event); });
    var end = function(phase) {
        return function(event) {
            if (event.pointerId !== finger) return;
            finger = null;
            send(phase, event);
        };
    };
    canvas.addEventListener("pointerup", function(event) {
        var ours = event.pointerId === finger;
        end(2)(event);
        // A phone raises its keyboard only for a field focused inside the tap's own handler.
        if (ours && _pellowinTapFocuses()) field.focus({preventScroll: true});
    });
    // Older iPhones count only the touch events as the tap's own.
    canvas.addEventListener("touchend", function() {
        if (Module.pellowinTextWanted && document.activeElement !== field) field.focus({preventScroll: true});
    });
    canvas.addEventListener("pointercancel", end(3));

    // What the keyboard and the input method type arrives in this field, out of sight.
    var field = document.createElement("input");
    field.type = "text";
    field.setAttribute("autocomplete", "off");
    field.setAttribute("autocorrect", "off");
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("spellcheck", "false");
    field.setAttribute("enterkeyhint", "done");
    field.setAttribute("inputmode", "text");
    field.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0";
    document.body.appendChild(field);
    Module.pellowinTextField = field;
    var hand = function() {
        if (!field.value) return;
        var text = field.value;
        field.value = "";
        Module.ccall("pellowinText", null, ["string"], [text]);
    };
    field.addEventListener("input", function(event) { if (!event.isComposing) hand(); });
    field.addEventListener("compositionend", hand);
    field.addEventListener("keydown", function(event) {
        if (event.isComposing) return;
        var which = {Backspace: 0, Enter: 1, Escape: 2}[event.key];
        if (which === undefined || (which === 0 && field.value)) return;
        _pellowinKey(which);
        event.preventDefault();
    });
    field.addEventListener("blur", function() { if (Module.pellowinTextWanted) setTimeout(function() { field.focus(); }, 0); });
    document.addEventListener("visibilitychange", function() { _pellowinVisibility(document.hidden ? 1 : 0); });
});

// Benchmarks read when the first frame was drawn, in the page's own clock; the page takes its
// loading bar away then.
EM_JS(void, markFirstFrame, (), {
    Module.pellowinFirstFrameAt = performance.now();
    if (Module.pellowinFirstFrame) Module.pellowinFirstFrame();
});

EM_JS(void, setTextWanted, (int wanted), { Module.pellowinTextWanted = !!wanted; });

// pellowinTextWanted is set before the focus moves, because the blur listener takes the focus back
// while it is true. The field exists only once listenToPage has run.
EM_JS(void, focusTextField, (int focused), {
    var field = Module.pellowinTextField;
    Module.pellowinTextWanted = !!focused;
    if (focused) field.focus({preventScroll: true}); else field.blur();
});
// clang-format on

void runFrame(void*) {
    if (current) current->frame();
}

}  // namespace

WebWindow::WebWindow(const std::string& canvas, float designWidth, float designHeight) : canvas_(canvas) {
    fitCanvas(canvas_.c_str(), designWidth, designHeight);
    device_ = std::make_unique<WebGLDevice>(canvas_, false);
}

WebWindow::~WebWindow() {
    // The loop is stopped only if it belongs to this window, so destroying an older one leaves its
    // successor running.
    if (current == this) {
        emscripten_cancel_main_loop();
        current = nullptr;
    }
}

void WebWindow::run(Application& app) {
    app_ = &app;
    current = this;
    listenToPage(canvas_.c_str());
    lastFrame_ = emscripten_get_now();
    // A rate of 0 follows the browser's animation frames. With false as the last argument this
    // call returns at once, so the application and the window must outlive run.
    emscripten_set_main_loop_arg(runFrame, nullptr, 0, false);
}

void WebWindow::frame() {
    double now = emscripten_get_now();
    double elapsed = (now - lastFrame_) / 1000;
    lastFrame_ = now;
    Director* director = Director::getInstance();
    const uint64_t frames = director->getTotalFrames();
    director->mainLoop(static_cast<float>(std::clamp(elapsed, 0.0, 0.25)));
    const bool ran = director->getTotalFrames() != frames;  // not a frame waiting for pictures
    // A frame that waits for its pictures draws nothing.
    if (!drawnOnce_ && !director->isWaitingForPictures()) {
        markFirstFrame();
        drawnOnce_ = true;
    }
    // A waiting frame has not taken the queued taps yet.
    if (ran) followEditBoxFocus();
}

bool WebWindow::tapFocuses() {
    if (hidden_ || !EditBox::shownAt(lastPoint_)) return false;
    // The frame that takes the tap finds the box focused, or blurs the field again.
    textFocused_ = true;
    setTextWanted(true);
    return true;
}

void WebWindow::touch(int phase, float pixelX, float pixelY) {
    if (hidden_) return;
    Director* director = Director::getInstance();
    Vec2 point = director->convertPixelToWindow(Vec2(pixelX, pixelY));
    lastPoint_ = point;
    switch (phase) {
        case kTouchBegan:
            touching_ = true;
            director->touchBegan(0, point);
            break;
        case kTouchMoved:
            // Moves and ends count only after a touch that began here, so the rest of a gesture
            // cancelled by hiding the page is dropped.
            if (touching_) director->touchMoved(0, point);
            break;
        case kTouchEnded:
            if (touching_) director->touchEnded(0, point);
            touching_ = false;
            break;
        default:
            if (touching_) director->touchCancelled(0, point);
            touching_ = false;
            break;
    }
}

void WebWindow::text(const std::string& utf8) {
    if (EditBox* box = EditBox::getFocused()) box->insertText(utf8);
}

void WebWindow::key(int which) {
    EditBox* box = EditBox::getFocused();
    if (!box) return;
    if (which == kBackspace) box->deleteBackward();
    if (which == kReturn) box->sendReturn();
    if (which == kEscape) box->endEditing();
    // Return or Escape may have taken the focus from the box, so the page's field follows at once
    // instead of at the next frame.
    followEditBoxFocus();
}

void WebWindow::visibility(bool hidden) {
    if (hidden == hidden_ || !app_) return;
    hidden_ = hidden;
    if (hidden) {
        // A finger cannot stay down while the game is away.
        if (touching_) Director::getInstance()->touchCancelled(0, Vec2::ZERO);
        touching_ = false;
        app_->applicationDidEnterBackground();
    } else {
        // Restarts the clock so the time spent hidden does not count as elapsed in the next frame.
        lastFrame_ = emscripten_get_now();
        app_->applicationWillEnterForeground();
    }
}

void WebWindow::followEditBoxFocus() {
    bool focused = EditBox::getFocused() != nullptr;
    // Acts on changes only, so the browser is not asked to move the focus every frame.
    if (focused == textFocused_) return;
    textFocused_ = focused;
    focusTextField(focused);
}

}  // namespace eng

extern "C" {
EMSCRIPTEN_KEEPALIVE void pellowinTouch(int phase, float x, float y) {
    if (eng::current) eng::current->touch(phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void pellowinText(const char* utf8) {
    if (eng::current) eng::current->text(utf8);
}
EMSCRIPTEN_KEEPALIVE void pellowinKey(int which) {
    if (eng::current) eng::current->key(which);
}
EMSCRIPTEN_KEEPALIVE int pellowinTapFocuses() { return eng::current && eng::current->tapFocuses() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void pellowinVisibility(int hidden) {
    if (eng::current) eng::current->visibility(hidden != 0);
}
}
