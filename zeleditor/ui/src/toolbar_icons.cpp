/*
 * Maps command ids to toolbar icons and supplies the application icon, both read from Qt resources
 * built into this library. A command with a theme name prefers the desktop theme's icon and falls
 * back to the bundled image; a command with an empty theme name always uses the bundled image.
 * Resources are registered before every lookup, so the first caller of either function finds them.
 */
#include "ui/toolbar_icons.h"

#include "ui/command_ids.h"

#include <QString>

// The icons live in this static library: register them before first use.
static void initIconResources()
{
    // A function-local static runs its initializer once, even across threads, so the resources are
    // registered a single time.
    static const bool done = [] {
        Q_INIT_RESOURCE(zeleditor);
        return true;
    }();
    (void)done;
}

namespace ui {
namespace {

struct IconSource {
    int commandId;
    const char* themeName; // empty: the desktop has no icon that means this
    const char* resource;
};

constexpr IconSource kIcons[] = {
    {kCmdFileOpen, "document-open", ":/icons/open.png"},
    {kCmdFileSave, "document-save", ":/icons/save.png"},
    {kCmdUpload, "", ":/icons/upload.png"},
    {kCmdDownload, "", ":/icons/download.png"},
    {kCmdViewSatellite, "", ":/icons/satellite.png"},
    {kCmdViewTv, "video-display", ":/icons/tv.png"},
    {kCmdViewRadio, "audio-x-generic", ":/icons/radio.png"},
    {kCmdAbout, "help-about", ":/icons/about.png"},
};

} // namespace

QIcon toolbarIcon(int commandId)
{
    initIconResources();
    for (const IconSource& source : kIcons) {
        if (source.commandId != commandId)
            continue;
        const QIcon ours(QString::fromLatin1(source.resource));
        // An empty themeName has a zero first character, so the theme lookup is skipped.
        return *source.themeName ? QIcon::fromTheme(QString::fromLatin1(source.themeName), ours) : ours;
    }
    // An id that is not in the table gets a null icon.
    return {};
}

QIcon applicationIcon()
{
    initIconResources();
    return QIcon(QStringLiteral(":/icons/zeleditor.png"));
}

} // namespace ui
