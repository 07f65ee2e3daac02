// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings in QSettings: one table of every setting's keys, each value checked on its
// way in.
#include "ui/files/settings.h"

#include "ui/board/slide_speeds.h"

#include <QSettings>

#include <algorithm>
#include <climits>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A window larger than this is no window a desktop of today has room for.
constexpr int LargestSide = 16384;

// One setting: its keys in the file, how it is read back, and how it is written. A value that is
// missing or makes no sense is not read, and the setting keeps its default, one by one, so a
// damaged file costs only what is damaged. Each row reaches its setting through a lambda that
// returns it, `[](auto& s) -> auto& { return s.Speed; }`, for reading and writing alike.
struct SettingRow {
    QStringList Keys;
    std::function<void(const QSettings&, PlayerSettings&)> Read;
    std::function<void(QSettings&, const PlayerSettings&)> Write;
};

std::optional<int> ReadIntIn(const QSettings& store, const QString& key, int lowest, int highest)
{
    bool ok = false;
    const int value = store.value(key).toString().trimmed().toInt(&ok);
    return ok && value >= lowest && value <= highest ? std::optional<int>(value) : std::nullopt;
}

// Yes or no, as one of two words the program writes; any other keeps the default.
template <typename Field>
SettingRow Choice(const char* key, Field field, const char* yes, const char* no)
{
    const QString name = QString::fromLatin1(key);
    return {{name},
        [=](const QSettings& store, PlayerSettings& s) {
            const QString word = store.value(name).toString();
            if (word == QLatin1String(yes) || word == QLatin1String(no))
                field(s) = word == QLatin1String(yes);
        },
        [=](QSettings& store, const PlayerSettings& s) { store.setValue(name, QLatin1String(field(s) ? yes : no)); }};
}

template <typename Field>
SettingRow Flag(const char* key, Field field)
{
    return Choice(key, field, "true", "false");
}

template <typename Field>
SettingRow Number(const char* key, Field field, bool (*valid)(int))
{
    const QString name = QString::fromLatin1(key);
    return {{name},
        [=](const QSettings& store, PlayerSettings& s) {
            if (const std::optional<int> value = ReadIntIn(store, name, INT_MIN, INT_MAX); value && valid(*value))
                field(s) = std::remove_reference_t<decltype(field(s))>(*value);
        },
        [=](QSettings& store, const PlayerSettings& s) { store.setValue(name, int(field(s))); }};
}

// Words, written once there are any; none, or words `valid` refuses, keep the default.
template <typename Field>
SettingRow Text(const char* key, Field field, bool (*valid)(const QString&) = nullptr)
{
    const QString name = QString::fromLatin1(key);
    return {{name},
        [=](const QSettings& store, PlayerSettings& s) {
            if (const QString words = store.value(name).toString(); !words.isEmpty() && (!valid || valid(words)))
                field(s) = words;
        },
        [=](QSettings& store, const PlayerSettings& s) {
            if (!field(s).isEmpty())
                store.setValue(name, field(s));
        }};
}

// One of a few words, each standing for a value of the field's type in the order given.
template <typename Field>
SettingRow OneOf(const char* key, Field field, const QStringList& words)
{
    const QString name = QString::fromLatin1(key);
    return {{name},
        [=](const QSettings& store, PlayerSettings& s) {
            if (const qsizetype index = words.indexOf(store.value(name).toString()); index >= 0)
                field(s) = std::remove_reference_t<decltype(field(s))>(index);
        },
        [=](QSettings& store, const PlayerSettings& s) { store.setValue(name, words.value(qsizetype(field(s)))); }};
}

std::pair<int, int> NumbersOf(const QPoint& point)
{
    return {point.x(), point.y()};
}
std::pair<int, int> NumbersOf(const QSize& size)
{
    return {size.width(), size.height()};
}

// Two numbers that stand together, a point or a size, both in range or neither read; one the
// settings may not have yet, as a window's place before the window was shown, is not written.
template <typename Field>
SettingRow Pair(const char* firstKey, const char* secondKey, Field field, int lowest, int highest)
{
    const QString first = QString::fromLatin1(firstKey);
    const QString second = QString::fromLatin1(secondKey);
    return {{first, second},
        [=](const QSettings& store, PlayerSettings& s) {
            const std::optional<int> a = ReadIntIn(store, first, lowest, highest);
            const std::optional<int> b = ReadIntIn(store, second, lowest, highest);
            if (a && b)
                field(s) = {*a, *b};
        },
        [=](QSettings& store, const PlayerSettings& s) {
            const auto& value = field(s);
            if constexpr (requires { value.has_value(); }) {
                if (!value)
                    return;
                store.setValue(first, NumbersOf(*value).first);
                store.setValue(second, NumbersOf(*value).second);
            } else {
                store.setValue(first, NumbersOf(value).first);
                store.setValue(second, NumbersOf(value).second);
            }
        }};
}

// Every setting the program keeps: a new setting is a field of PlayerSettings and a row here.
const std::vector<SettingRow>& Table()
{
    static const std::vector<SettingRow> table{
        Number(
            "Speed", [](auto& s) -> auto& { return s.Speed; }, IsSlideStep),
        Pair(
            "Window/Left", "Window/Top", [](auto& s) -> auto& { return s.Window.Position; }, -LargestSide, LargestSide),
        Pair(
            "Window/Width", "Window/Height", [](auto& s) -> auto& { return s.Window.Size; }, 1, LargestSide),
        Flag(
            "Window/Maximised", [](auto& s) -> auto& { return s.Window.Maximised; }),
        Text(
            "Files/Folder", [](auto& s) -> auto& { return s.GameFolder; }),
        Pair(
            "Custom/Columns", "Custom/Rows", [](auto& s) -> auto& { return s.CustomSize; }, 3, 10),
        Flag(
            "Move/ShortestSolutions", [](auto& s) -> auto& { return s.ShortSolutions; }),
        Choice(
            "View/Look", [](auto& s) -> auto& { return s.ModernLook; }, "Modern", "Classic"),
        Flag(
            "Move/WholeLines", [](auto& s) -> auto& { return s.Controls.WholeLines; }),
        Flag(
            "Move/HoverMoves", [](auto& s) -> auto& { return s.Controls.HoverMoves; }),
        Flag(
            "Move/ArrowsMoveBlank", [](auto& s) -> auto& { return s.Controls.ArrowsMoveBlank; }),
        Flag(
            "View/Sound", [](auto& s) -> auto& { return s.Sound; }),
        OneOf("View/Colours", [](auto& s) -> auto& { return s.Colouring; }, {"Plain", "ByRow", "Fringe"}),
        Choice(
            "View/Tiles", [](auto& s) -> auto& { return s.PictureTiles; }, "Picture", "Numbers"),
        Flag(
            "View/ShowNumbers", [](auto& s) -> auto& { return s.ShowNumbers; }),
        Text(
            "View/Picture", [](auto& s) -> auto& { return s.Picture; }, IsPictureChoice),
    };
    return table;
}

} // namespace

PlayerSettings LoadSettings(const QSettings& store)
{
    PlayerSettings settings;
    for (const SettingRow& row : Table())
        row.Read(store, settings);
    return settings;
}

void SaveSettings(QSettings& store, const PlayerSettings& settings)
{
    for (const SettingRow& row : Table())
        row.Write(store, settings);
    // A settings file that cannot be written costs the player the settings, never the exit.
    store.sync();
}

int UnknownKeyCount(const QSettings& store)
{
    const QStringList keys = store.allKeys();
    return int(std::count_if(keys.begin(), keys.end(), [](const QString& key) {
        return std::none_of(Table().begin(), Table().end(),
            [&](const SettingRow& row) { return row.Keys.contains(key); });
    }));
}

bool TitleBarOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    const QPoint title(frame.left() + frame.width() / 2, frame.top() + 8);
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.contains(title); });
}
