// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings in QSettings: each value checked on its way in.
#include "settings.h"

#include "slide_speeds.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

// Each key as it stands in the store; LoadSettings reads and SaveSettings writes exactly these,
// and KnownKeys lists them all.
const QString SpeedKey = QStringLiteral("Speed");
const QString LeftKey = QStringLiteral("Window/Left");
const QString TopKey = QStringLiteral("Window/Top");
const QString WidthKey = QStringLiteral("Window/Width");
const QString HeightKey = QStringLiteral("Window/Height");
const QString MaximisedKey = QStringLiteral("Window/Maximised");
const QString FolderKey = QStringLiteral("Files/Folder");
const QString CustomColumnsKey = QStringLiteral("Custom/Columns");
const QString CustomRowsKey = QStringLiteral("Custom/Rows");
const QString ShortestKey = QStringLiteral("Move/ShortestSolutions");
const QString LookKey = QStringLiteral("View/Look");
// A key added above must be added here too, or UnknownKeyCount counts the program's own key as
// unknown.
const QString* const KnownKeys[] = {&SpeedKey, &LeftKey, &TopKey, &WidthKey, &HeightKey, &MaximisedKey, &FolderKey,
    &CustomColumnsKey, &CustomRowsKey, &ShortestKey, &LookKey};

// A window larger than this is no window a desktop of today has room for.
constexpr int LargestSide = 16384;

// The value is read as text and trimmed, so " 12 " gives 12. A missing key or a non-number gives
// nullopt, never 0, so the caller keeps its default.
std::optional<int> ReadInt(const QSettings& store, const QString& key)
{
    bool ok = false;
    const int value = store.value(key).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Both bounds are inclusive. A column count of 11 against 3..10 gives nullopt, just like a missing
// key.
std::optional<int> ReadIntIn(const QSettings& store, const QString& key, int lowest, int highest)
{
    const std::optional<int> value = ReadInt(store, key);
    return value && *value >= lowest && *value <= highest ? value : std::nullopt;
}

} // namespace

PlayerSettings LoadSettings(const QSettings& store)
{
    PlayerSettings settings;
    // A speed that is not one of the slide steps leaves the default in PlayerSettings.
    if (const std::optional<int> speed = ReadInt(store, SpeedKey);
        speed && IsSlideStep(*speed))
        settings.Speed = std::int16_t(*speed);

    // The position needs both halves. With either one missing or out of range, WindowPosition
    // stays unset.
    const std::optional<int> left = ReadIntIn(store, LeftKey, -LargestSide, LargestSide);
    const std::optional<int> top = ReadIntIn(store, TopKey, -LargestSide, LargestSide);
    if (left && top)
        settings.WindowPosition = QPoint(*left, *top);
    // Sizes start at 1, so a stored width or height of 0 leaves WindowSize unset.
    const std::optional<int> width = ReadIntIn(store, WidthKey, 1, LargestSide);
    const std::optional<int> height = ReadIntIn(store, HeightKey, 1, LargestSide);
    if (width && height)
        settings.WindowSize = QSize(*width, *height);
    // Only the word the program writes counts: anything else is not a yes.
    settings.Maximised = store.value(MaximisedKey).toString() == QStringLiteral("true");
    settings.ShortestSolutions = store.value(ShortestKey).toString() == QStringLiteral("true");
    settings.ModernLook = store.value(LookKey).toString() == QStringLiteral("Modern");

    settings.GameFolder = store.value(FolderKey).toString();

    // Both sides must lie in 3..10. Otherwise CustomSize keeps its default.
    const std::optional<int> columns = ReadIntIn(store, CustomColumnsKey, 3, 10);
    const std::optional<int> rows = ReadIntIn(store, CustomRowsKey, 3, 10);
    if (columns && rows)
        settings.CustomSize = QSize(*columns, *rows);
    return settings;
}

void SaveSettings(QSettings& store, const PlayerSettings& settings)
{
    store.setValue(SpeedKey, int(settings.Speed));
    // Position and size are written only when known, so the values already stored stay as they
    // were.
    if (settings.WindowPosition) {
        store.setValue(LeftKey, settings.WindowPosition->x());
        store.setValue(TopKey, settings.WindowPosition->y());
    }
    if (settings.WindowSize) {
        store.setValue(WidthKey, settings.WindowSize->width());
        store.setValue(HeightKey, settings.WindowSize->height());
    }
    store.setValue(MaximisedKey, settings.Maximised ? QStringLiteral("true") : QStringLiteral("false"));
    // An empty folder does not overwrite the one already stored.
    if (!settings.GameFolder.isEmpty())
        store.setValue(FolderKey, settings.GameFolder);
    store.setValue(CustomColumnsKey, settings.CustomSize.width());
    store.setValue(CustomRowsKey, settings.CustomSize.height());
    store.setValue(ShortestKey, settings.ShortestSolutions ? QStringLiteral("true") : QStringLiteral("false"));
    store.setValue(LookKey, settings.ModernLook ? QStringLiteral("Modern") : QStringLiteral("Classic"));
    // A settings file that cannot be written costs the player the settings, never the exit.
    store.sync();
}

// Counts the store's keys that match no known key exactly; any key outside the list above,
// including a misspelt one, counts once.
int UnknownKeyCount(const QSettings& store)
{
    const QStringList keys = store.allKeys();
    return int(std::count_if(keys.begin(), keys.end(), [](const QString& key) {
        return std::none_of(std::begin(KnownKeys), std::end(KnownKeys), [&](const QString* known) { return key == *known; });
    }));
}

bool TitleBarOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    // The point tested is mid-width and 8 pixels below the frame's top. A frame at (100, 50) that
    // is 800 wide gives (500, 58). The title bar counts as on screen when any one screen contains
    // that point.
    const QPoint title(frame.left() + frame.width() / 2, frame.top() + 8);
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.contains(title); });
}
