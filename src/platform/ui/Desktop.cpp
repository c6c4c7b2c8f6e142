#include "platform/ui/Desktop.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/system/Xml.h"

namespace tessor {
namespace {

// How long a window waits for the manager to say what frame it will draw.
constexpr int kFrameAnswerMilliseconds = 500;
constexpr int kFramePollMilliseconds = 2;
constexpr double kPointsPerInch = 72;
// The resolution that desktops assume for their fonts unless they are told another.
constexpr double kDesktopDpi = 96;
// The desktop lays text out with a library of its own, which may make it a little wider than Qt does.
constexpr double kOtherLayout = 1.04;

// The connection to the X server, when the program runs on one.
xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// A property's value as bytes, and its item size; none when the window lacks it.
struct Property {
    QByteArray Bytes;
    int Format = 0;
};

std::optional<Property> ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    constexpr uint32_t kLongestRead = 1 << 16;  // in four-byte units
    const auto cookie =
        xcb_get_property(connection, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestRead);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<Property> property;
    if (reply && reply->type != XCB_ATOM_NONE) {
        const auto* value = static_cast<const char*>(xcb_get_property_value(reply));
        property = Property{QByteArray(value, xcb_get_property_value_length(reply)), reply->format};
    }
    free(reply);
    return property;
}

QList<uint32_t> Cardinals(const Property& property) {
    QList<uint32_t> values;
    if (property.Format != 32)
        return values;
    for (qsizetype at = 0; at + 4 <= property.Bytes.size(); at += 4) {
        uint32_t value;
        memcpy(&value, property.Bytes.constData() + at, sizeof value);
        values.append(value);
    }
    return values;
}

bool ManagerSupports(xcb_connection_t* connection, xcb_atom_t feature) {
    const auto supported =
        ReadProperty(connection, RootWindow(connection), Atom(connection, "_NET_SUPPORTED"));
    return supported && Cardinals(*supported).contains(feature);
}

// The window manager's name, as it gives it on the window that it shows to be running.
QString ManagerName(xcb_connection_t* connection) {
    const auto check =
        ReadProperty(connection, RootWindow(connection), Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
    const QList<uint32_t> windows = check ? Cardinals(*check) : QList<uint32_t>();
    if (windows.isEmpty())
        return {};
    const auto name = ReadProperty(connection, windows.front(), Atom(connection, "_NET_WM_NAME"));
    return name ? QString::fromUtf8(name->Bytes) : QString();
}

// The resolution at which the desktop's own programs draw their fonts, in dots per inch. Read once, like the
// title bar that it serves.
double DesktopDpi() {
    static const double dpi = [] {
        xcb_connection_t* connection = XConnection();
        const auto resources =
            connection ? ReadProperty(connection, RootWindow(connection), XCB_ATOM_RESOURCE_MANAGER)
                       : std::nullopt;
        for (const QByteArray& line : resources ? resources->Bytes.split('\n') : QByteArrayList()) {
            if (line.startsWith("Xft.dpi:")) {
                bool ok = false;
                const double named = line.mid(qstrlen("Xft.dpi:")).trimmed().toDouble(&ok);
                if (ok && named > 0)
                    return named;
            }
        }
        return kDesktopDpi;
    }();
    return dpi;
}

// How the desktop lays out a title bar: the font of its title, and what stands beside the title.
struct TitleBar {
    QString Family;
    double Points;
    bool Bold;
    bool Italic;
    // The window's icon and its buttons, each about as wide as the bar is high.
    int Beside;
    // Each thing beside the title is this much wider than a line of the title's font, in the desktop's
    // pixels.
    int Padding;
    // On both ends of the bar together, and around the title.
    int Margins;
};

// Large enough for the title bars of the common desktops, whose titles are bold and of 10 or 11 points.
TitleBar AnyTitleBar() {
    return {QApplication::font().family(), 11, true, false, 4, 12, 32};
}

// Openbox keeps its title font and the order of the title bar in its configuration file, which it names on
// the root window.
std::optional<TitleBar> OpenboxTitleBar(xcb_connection_t* connection) {
    QStringList files;
    if (const auto named =
            ReadProperty(connection, RootWindow(connection), Atom(connection, "_OB_CONFIG_FILE")))
        files << QString::fromUtf8(named->Bytes);
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config");
    files << home + "/openbox/rc.xml";
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS", "/etc/xdg").split(u':'))
        files << folder + "/openbox/rc.xml";
    for (const QString& file : files) {
        if (file.isEmpty() || !QFile::exists(file))
            continue;
        const XmlDocument config = XmlDocument::FromFile(file);
        const XmlNode theme = config.SelectNode("/openbox_config/theme");
        if (!theme)
            continue;
        const XmlNode font = theme.SelectNode("font[@place='ActiveWindow']");
        TitleBar bar{"sans", 8, true, false, 4, 6, 32};
        if (const QString family = font.Child("name").Text(); !family.isEmpty())
            bar.Family = family;
        if (const double points = font.Child("size").Text().toDouble(); points > 0)
            bar.Points = points;
        if (const XmlNode weight = font.Child("weight"))
            bar.Bold = weight.Text().compare("bold", Qt::CaseInsensitive) == 0;
        if (const XmlNode slant = font.Child("slant"))
            bar.Italic = slant.Text().compare("normal", Qt::CaseInsensitive) != 0;
        if (const XmlNode layout = theme.Child("titleLayout"))
            bar.Beside = static_cast<int>(layout.Text().remove(u'L').size());
        return bar;
    }
    return std::nullopt;
}

const TitleBar& DesktopTitleBar() {
    static const TitleBar bar = [] {
        xcb_connection_t* connection = XConnection();
        if (connection && ManagerName(connection).compare("Openbox", Qt::CaseInsensitive) == 0) {
            if (const std::optional<TitleBar> openbox = OpenboxTitleBar(connection))
                return *openbox;
        }
        return AnyTitleBar();
    }();
    return bar;
}

// On X the manager draws in the screen's own pixels, which the program's may be larger than.
double DesktopPixelsPerProgramPixel() {
    return XConnection() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
}

}  // namespace

std::optional<QMargins> AnnouncedFrame(QWidget& window) {
    xcb_connection_t* connection = XConnection();
    const xcb_atom_t request =
        connection ? Atom(connection, "_NET_REQUEST_FRAME_EXTENTS") : xcb_atom_t{XCB_ATOM_NONE};
    if (!request || !ManagerSupports(connection, request))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kFrameAnswerMilliseconds) {
        // Left, right, top, bottom.
        if (const auto property = ReadProperty(connection, id, extents)) {
            const QList<uint32_t> sides = Cardinals(*property);
            if (sides.size() != 4)
                return std::nullopt;
            // Rounded up, so that the window and its frame together fit where the program places them.
            const double ratio = DesktopPixelsPerProgramPixel();
            const auto side = [ratio](uint32_t pixels) {
                return static_cast<int>(std::ceil(pixels / ratio));
            };
            return QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]));
        }
        QThread::msleep(kFramePollMilliseconds);
    }
    return std::nullopt;
}

int TitleBarWidth(const QString& caption) {
    const TitleBar& bar = DesktopTitleBar();
    const double dpi = DesktopDpi();
    // Measured at the size that the desktop draws in, since small sizes of a font need not be narrower in
    // proportion.
    QFont font(bar.Family);
    font.setPointSizeF(bar.Points * dpi / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    font.setBold(bar.Bold);
    font.setItalic(bar.Italic);
    const QFontMetricsF metrics(font);
    const double desktopPixels = metrics.horizontalAdvance(caption) * kOtherLayout +
                                 bar.Beside * (metrics.height() + bar.Padding) + bar.Margins;
    return static_cast<int>(std::ceil(desktopPixels / DesktopPixelsPerProgramPixel()));
}

}  // namespace tessor
