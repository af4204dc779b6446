/*
 * Receives an edit box's editing events; every handler has an empty body, so a subclass overrides
 * just those it needs.
 */
#pragma once
#include <string>

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxReturn(EditBox* box) {}
};

}  // namespace eng
