/*
 * Tracks the application constructed last; destroying an earlier one leaves the newer one
 * registered.
 */
#include "eng/Application.h"

namespace eng {
namespace {
Application* current = nullptr;
}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

}  // namespace eng
