#include "client/platform/linux/x11_desktop_windows.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QHash>
#include <QString>

#include <algorithm>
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
  // carries that property either) unless `create` asks the server to make it.
  xcb_atom_t atom(const char* name, bool create = false) {
    if (const auto found = atoms.constFind(name); found != atoms.constEnd()) return *found;
    const auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, create ? 0 : 1, static_cast<uint16_t>(std::strlen(name)),
                        name),
        nullptr));
    const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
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

  // Where the window lies in root coordinates; none when it is gone.
  std::optional<DesktopWindows::Rect> rect(xcb_window_t window) {
    const auto geometry =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) return std::nullopt;
    const auto origin = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    return DesktopWindows::Rect{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width,
                                origin->dst_y + geometry->height};
  }

  // The server's monitors, the primary one first; the whole screen as one monitor when the
  // server has no RandR monitors.
  std::vector<DesktopWindows::Monitor> monitors() {
    std::vector<DesktopWindows::Monitor> found;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (randr && randr->present) {
      const auto version = own(xcb_randr_query_version_reply(
          connection, xcb_randr_query_version(connection, 1, 5), nullptr));
      if (version && (version->major_version > 1 || version->minor_version >= 5)) {
        const auto reply = own(xcb_randr_get_monitors_reply(
            connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
        if (reply) {
          for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
               xcb_randr_monitor_info_next(&it)) {
            const xcb_randr_monitor_info_t& m = *it.data;
            DesktopWindows::Monitor monitor{m.name, atom_name(m.name),
                                            {m.x, m.y, m.x + m.width, m.y + m.height}};
            if (m.primary) {
              found.insert(found.begin(), std::move(monitor));
            } else {
              found.push_back(std::move(monitor));
            }
          }
        }
      }
    }
    if (found.empty()) {
      const auto screen = rect(root);
      if (screen) found.push_back({root, QString(), *screen});
    }
    return found;
  }

  QString atom_name(xcb_atom_t value) {
    const auto reply =
        own(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, value), nullptr));
    if (!reply) return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
  }

  // Everything sent so far has been handled by the server.
  void sync() {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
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

namespace {

constexpr uint32_t kStateAdd = 1;        // the window manager's "add this state" action
constexpr uint32_t kSourcePager = 2;     // asked for by a program that arranges others' windows

}  // namespace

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

DesktopWindows::WindowId X11DesktopWindows::foreground_window() {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x) return 0;
  return x->card(x->root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
}

uint32_t X11DesktopWindows::window_process_id(WindowId window) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || window == 0 || window > UINT32_MAX) return 0;
  return x->process_of(static_cast<xcb_window_t>(window));
}

std::optional<DesktopWindows::Rect> X11DesktopWindows::window_rect(WindowId window) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || window == 0 || window > UINT32_MAX) return std::nullopt;
  return x->rect(static_cast<xcb_window_t>(window));
}

std::optional<DesktopWindows::Monitor> X11DesktopWindows::window_monitor(WindowId window) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || window == 0 || window > UINT32_MAX) return std::nullopt;
  const std::vector<Monitor> monitors = x->monitors();
  const std::optional<Rect> place = x->rect(static_cast<xcb_window_t>(window));
  return monitor_showing(place.value_or(Rect{}), monitors);
}

bool X11DesktopWindows::keep_on_top(WindowId window) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || window == 0 || window > UINT32_MAX) return false;
  const auto id = static_cast<xcb_window_t>(window);
  if (!x->rect(id)) return false;  // no such window
  const xcb_atom_t state = x->atom("_NET_WM_STATE", true);
  const xcb_atom_t above = x->atom("_NET_WM_STATE_ABOVE", true);
  if (x->card(x->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) != XCB_WINDOW_NONE) {
    // The window manager owns the state of the windows it manages: ask it.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = kStateAdd;
    event.data.data32[1] = above;
    event.data.data32[3] = kSourcePager;
    xcb_send_event(x->connection, 0, x->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  } else {
    std::vector<uint32_t> states = x->cards(id, "_NET_WM_STATE", XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), above) == states.end()) {
      states.push_back(above);
      xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                          static_cast<uint32_t>(states.size()), states.data());
    }
  }
  const uint32_t stack_mode = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(x->connection, id, XCB_CONFIG_WINDOW_STACK_MODE, &stack_mode);
  x->sync();
  return !xcb_connection_has_error(x->connection);
}

bool X11DesktopWindows::is_kept_on_top(WindowId window) {
  std::lock_guard lock(mutex_);
  Connection* x = connection();
  if (!x || window == 0 || window > UINT32_MAX) return false;
  const xcb_atom_t above = x->atom("_NET_WM_STATE_ABOVE");
  if (above == XCB_ATOM_NONE) return false;
  const std::vector<uint32_t> states =
      x->cards(static_cast<xcb_window_t>(window), "_NET_WM_STATE", XCB_ATOM_ATOM);
  return std::find(states.begin(), states.end(), above) != states.end();
}
