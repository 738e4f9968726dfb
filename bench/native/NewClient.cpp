#include "NewClient.h"

#include "WindowManagerSession.h"

namespace {

constexpr unsigned int kSide = 200;

}  // namespace

NewClient::NewClient(const std::string& displayName, const std::string& title)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) return;
    SurviveDisplayLoss(display_);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, kSide, kSide, 0, 0, 0);
    XStoreName(display_, window_, title.c_str());
    XSync(display_, False);
}

NewClient::~NewClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

void NewClient::Map() {
    XMapWindow(display_, window_);
    XFlush(display_);
}
