#include "eng/EditBox.h"

#include "eng/Director.h"
#include "eng/EditBoxDelegate.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/RefPtr.h"
#include "eng/Touch.h"
#include "eng/Utf8.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
EditBox* focused = nullptr;
std::vector<EditBox*>& liveBoxes() {
    static std::vector<EditBox*> boxes;
    return boxes;
}
constexpr float kTextPadding = 10;
constexpr float kCaretWidth = 3, kCaretHeight = 0.6f;  // of the box's height
constexpr float kCaretBlink = 0.5f;                    // seconds shown, then hidden
const char* const kCaretKey = "EditBox.caret";

size_t countCharacters(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!Utf8::isContinuation(c)) ++n;
    return n;
}
}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackground(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    if (background) {
        const Size& s = background->getContentSize();
        background->setAnchorPoint(Vec2::ZERO);
        background->setPosition(Vec2::ZERO);
        if (s.width > 0 && s.height > 0) background->setScale(size.width / s.width, size.height / s.height);
        addChild(background, -1);
        background_ = background;
    }
    label_ = Label::createWithSystemFont("", "Helvetica", size.height * 0.5f);
    if (!label_) return false;
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPosition(kTextPadding, size.height / 2);
    addChild(label_);
    caret_ = LayerColor::create(Color4B{fontColor_.r, fontColor_.g, fontColor_.b, 255}, kCaretWidth,
                                size.height * kCaretHeight);
    if (!caret_) return false;
    caret_->setVisible(false);
    addChild(caret_, 1);
    listenForTaps();
    liveBoxes().push_back(this);
    return true;
}

// A blinking bar after the text shows where typing goes while the box has the focus. It blinks on
// a timer, not an action, so that an idle window can still sleep between blinks.
void EditBox::showCaret(bool shown) {
    unschedule(kCaretKey);
    caret_->setVisible(shown);
    if (!shown) return;
    placeCaret();
    schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kCaretBlink, kCaretKey);
}

void EditBox::placeCaret() {
    const float textWidth = text_.empty() ? 0 : label_->getContentSize().width * label_->getScaleX();
    caret_->setPosition(label_->getPositionX() + textWidth + 1,
                        (contentSize_.height - caret_->getContentSize().height) / 2);
    caret_->setVisible(isEditing());
}

EditBox::~EditBox() {
    if (focused == this) focused = nullptr;
    std::erase(liveBoxes(), this);
}

EditBox* EditBox::shownAt(const Vec2& windowPoint) {
    for (EditBox* box : liveBoxes())
        if (box->enabled_ && box->isVisibleOnStage() &&
            Rect(Vec2::ZERO, box->contentSize_).containsPoint(box->convertToNodeSpace(windowPoint)))
            return box;
    return nullptr;
}

void EditBox::listenForTaps() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    auto inside = [this](Touch* t) { return Rect(Vec2::ZERO, contentSize_).containsPoint(convertTouchToNodeSpace(t)); };
    listener->onTouchBegan = [this, inside](Touch* t, Event*) {
        if (enabled_ && isVisibleOnStage() && inside(t)) return true;
        if (isEditing()) endEditing();  // a tap anywhere else puts the keyboard away
        return false;
    };
    listener->onTouchEnded = [this, inside](Touch* t, Event*) {
        if (enabled_ && inside(t)) beginEditing();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void EditBox::refreshLabel() {
    bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColor_ : fontColor_);
    if (caret_) placeCaret();
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, float size) {
    label_->setSystemFontName(name);
    label_->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    caret_->setColor(color);
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && isEditing()) endEditing();
}

EditBox* EditBox::getFocused() { return focused; }

Node* EditBox::getCaret() const { return caret_; }

void EditBox::beginEditing() {
    if (isEditing() || !enabled_) return;
    if (focused) focused->endEditing();
    focused = this;
    showCaret(true);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    focused = nullptr;
    showCaret(false);
    RefPtr<EditBox> keep(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& utf8) {
    if (!isEditing()) return;
    size_t room = maxLength_ > 0 ? maxLength_ - std::min<size_t>(maxLength_, countCharacters(text_)) : SIZE_MAX;
    size_t end = 0, taken = 0;
    while (end < utf8.size() && taken < room) {
        ++end;
        while (end < utf8.size() && Utf8::isContinuation(utf8[end])) ++end;
        ++taken;
    }
    if (end == 0) return;
    text_ += utf8.substr(0, end);
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && Utf8::isContinuation(text_[cut])) --cut;
    text_.erase(cut);
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::sendReturn() {
    if (!isEditing()) return;
    // The delegate may release the box when editing ends, and it is still needed for
    // editBoxReturn.
    RefPtr<EditBox> keep(this);
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onExit() {
    // A box leaving the stage gives up the focus first, so its delegate still gets the end
    // callback.
    endEditing();
    Node::onExit();
}

}  // namespace eng
