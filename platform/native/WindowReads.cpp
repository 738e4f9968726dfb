#include "native/WindowReads.h"

#include <algorithm>
#include <cstdint>

namespace platform::native {
namespace {

// An error is its own record, to free like a reply: it only tells that the read gave nothing.
template <typename Reply>
ReplyPtr<Reply> Answer(Reply* reply, xcb_generic_error_t* error) {
    std::free(error);
    return ReplyPtr<Reply>(reply);
}

}  // namespace

WindowReads::WindowReads(Display* display, Window window)
    : connection_(XGetXCBConnection(display)), window_(window) {}

// Replies never taken are dropped as they arrive, so that none is left waiting on the connection.
WindowReads::~WindowReads() {
    for (const Asked& asked : asked_)
        if (!asked.taken) xcb_discard_reply(connection_, asked.cookie.sequence);
    if (geometry_) xcb_discard_reply(connection_, geometry_->sequence);
    if (translation_) xcb_discard_reply(connection_, translation_->sequence);
}

std::size_t WindowReads::Ask(Atom property, Atom type, long maxUnits) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 0, static_cast<xcb_window_t>(window_), static_cast<xcb_atom_t>(property),
        static_cast<xcb_atom_t>(type), 0, static_cast<std::uint32_t>(maxUnits));
    asked_.push_back(Asked{cookie, type, false});
    return asked_.size() - 1;
}

// The place is counted from the root of the connection's first screen: the clients of the bar's display.
void WindowReads::AskPlace() {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    geometry_ = xcb_get_geometry(connection_, static_cast<xcb_window_t>(window_));
    translation_ = xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window_), root, 0, 0);
}

ReplyPtr<xcb_get_property_reply_t> WindowReads::Reply(std::size_t asked) {
    Asked& entry = asked_.at(asked);
    if (entry.taken) return nullptr;
    entry.taken = true;
    xcb_generic_error_t* error = nullptr;
    return Answer(xcb_get_property_reply(connection_, entry.cookie, &error), error);
}

std::optional<std::vector<unsigned long>> WindowReads::Cardinals(std::size_t asked) {
    const Atom type = asked_.at(asked).type;
    const auto reply = Reply(asked);
    if (!reply || reply->type == XCB_NONE || reply->format != 32 ||
        (type != AnyPropertyType && reply->type != type))
        return std::nullopt;
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<unsigned long>(items, items + reply->value_len);
}

std::optional<TypedText> WindowReads::Text(std::size_t asked, long maxBytes) {
    const auto reply = Reply(asked);
    if (!reply || reply->type == XCB_NONE || reply->format != 8) return std::nullopt;
    const auto length = std::min<std::size_t>(reply->value_len, static_cast<std::size_t>(maxBytes));
    return TypedText{reply->type,
                     std::string(static_cast<const char*>(xcb_get_property_value(reply.get())), length)};
}

std::optional<RootPlace> WindowReads::Place() {
    if (!geometry_ || !translation_) return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    auto geometry = Answer(xcb_get_geometry_reply(connection_, *geometry_, &error), error);
    error = nullptr;
    auto translation = Answer(xcb_translate_coordinates_reply(connection_, *translation_, &error), error);
    geometry_.reset();
    translation_.reset();
    if (!geometry || !translation) return std::nullopt;
    return RootPlace{translation->dst_x, translation->dst_y, geometry->width, geometry->height};
}

}  // namespace platform::native
