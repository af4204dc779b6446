#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {

class EditBoxDelegate;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;

// A one-line text field on a stretched background. A tap on it gives it the focus; the platform's
// keyboard then types into the focused box through insertText / deleteBackward / sendReturn.
// The text never grows beyond the maximum length, counted in characters, not bytes.
class EditBox : public Node {
public:
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };
    enum class InputFlag { SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };

    static EditBox* create(const Size& size, Node* background);
    bool initWithSizeAndBackground(const Size& size, Node* background);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFont(const std::string& name, float size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    void setMaxLength(int characters) { maxLength_ = characters; }  // 0 or less = no limit
    int getMaxLength() const { return maxLength_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The label showing the text, or the placeholder while the text is empty.
    Label* getLabel() const { return label_; }
    // The blinking bar after the text while the box has the focus.
    Node* getCaret() const;

    // --- the platform's side ---
    static EditBox* getFocused();
    // The enabled edit box shown at this window point, if any: a tap there will focus it. (The
    // browser raises a phone's keyboard only from inside the tap's own handler, before the frame
    // that takes the tap.)
    static EditBox* shownAt(const Vec2& windowPoint);
    void beginEditing();
    void endEditing();
    bool isEditing() const { return getFocused() == this; }
    void insertText(const std::string& utf8);
    void deleteBackward();
    // Ends editing, then reports the return key.
    void sendReturn();

    void onExit() override;

protected:
    EditBox() = default;

private:
    void refreshLabel();
    void listenForTaps();
    void showCaret(bool shown);
    void placeCaret();

    std::string text_, placeholder_;
    Color3B fontColor_ = Color3B::WHITE, placeholderColor_ = Color3B::GRAY;
    int maxLength_ = 0;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    EditBoxDelegate* delegate_ = nullptr;
    bool enabled_ = true;
    Node* background_ = nullptr;
    Label* label_ = nullptr;
    LayerColor* caret_ = nullptr;
};

}  // namespace eng
