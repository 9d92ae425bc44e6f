#include "client/platform/linux/x11_desktop_windows.h"

#include <xcb/xcb.h>

#include <QHash>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

}  // namespace

struct X11DesktopWindows::Connection {
  explicit Connection(const QByteArray& display) {
    int screen_number = 0;
    connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen_number);
    if (xcb_connection_has_error(connection)) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem > 0) root = screens.data->root;
  }
  ~Connection() { xcb_disconnect(connection); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool usable() const { return root != XCB_WINDOW_NONE && !xcb_connection_has_error(connection); }

  // The atom of a name the server knows; none for a name no client has used (then no window
  // carries that property either).
  xcb_atom_t atom(const char* name) {
    if (const auto found = atoms.constFind(name); found != atoms.constEnd()) return *found;
    const auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    // A name not yet known may become known when a program first uses it.
    if (value != XCB_ATOM_NONE) atoms.insert(name, value);
    return value;
  }

  // A property's values as 32-bit items (windows, cardinals).
  std::vector<uint32_t> cards(xcb_window_t window, const char* name, xcb_atom_t type) {
    const xcb_atom_t property = atom(name);
    if (property == XCB_ATOM_NONE) return {};
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1 << 16), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<uint32_t>(values, values + count);
  }

  uint32_t card(xcb_window_t window, const char* name, xcb_atom_t type) {
    const std::vector<uint32_t> values = cards(window, name, type);
    return values.empty() ? 0 : values.front();
  }

  // A text property of 8-bit items; empty when the window has none.
  QByteArray text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) return {};
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1 << 14), nullptr));
    if (!reply || reply->format != 8 || reply->type != type) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
  }

  uint32_t process_of(xcb_window_t window) { return card(window, "_NET_WM_PID", XCB_ATOM_CARDINAL); }

  bool visible(xcb_window_t window) {
    const auto reply = own(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  bool owned(xcb_window_t window) {
    return !cards(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).empty();
  }

  QString title(xcb_window_t window) {
    const QByteArray utf8 = text(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
    return QString::fromLatin1(text(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
  }

  // The top-level windows, topmost first: the window manager's client list in stacking order,
  // else its client list, else the root's children.
  std::vector<xcb_window_t> top_level_windows() {
    std::vector<uint32_t> stacking = cards(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
    if (!stacking.empty()) return {stacking.rbegin(), stacking.rend()};
    std::vector<uint32_t> clients = cards(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
    if (!clients.empty()) return clients;
    const auto tree =
        own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    return std::vector<xcb_window_t>(std::make_reverse_iterator(children + count),
                                     std::make_reverse_iterator(children));
  }

  xcb_connection_t* connection = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  QHash<QByteArray, xcb_atom_t> atoms;
};

X11DesktopWindows::X11DesktopWindows(QByteArray display) : display_(std::move(display)) {}

X11DesktopWindows::~X11DesktopWindows() = default;

X11DesktopWindows::Connection* X11DesktopWindows::connection() {
  if (display_.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  if (connection_ && connection_->usable()) return connection_.get();
  connection_ = std::make_unique<Connection>(display_);
  return connection_->usable() ? connection_.get() : nullptr;
}

uint32_t X11DesktopWindows::foreground_process_id() {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x) return 0;
  const uint32_t window = x->card(x->root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
  return window == XCB_WINDOW_NONE ? 0 : x->process_of(window);
}

QString X11DesktopWindows::main_window_title(uint32_t pid) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || pid == 0) return {};
  for (const xcb_window_t window : x->top_level_windows()) {
    if (x->process_of(window) != pid || x->owned(window) || !x->visible(window)) continue;
    return x->title(window);
  }
  return {};
}

uint32_t X11DesktopWindows::shell_process_id() {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x) return 0;
  const uint32_t check = x->card(x->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
  return check == XCB_WINDOW_NONE ? 0 : x->process_of(check);
}
