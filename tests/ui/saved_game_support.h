// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the tests of Open and Save: a scripted file dialog, a scratch folder, saved-game
// bytes, and everything on screen that a loaded game sets, in one line.
#pragma once

#include "tests/ui/window_harness.h"

#include "ui/windows/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

// What the dialog was set to when it came up, and what the game held at that moment.
struct Showing {
    QFileDialog::AcceptMode Mode;
    QFileDialog::FileMode FileMode;
    QStringList Filters;
    QString Preselected;
    bool ConfirmsOverwrite;
    bool Native;
    QWidget* Owner;
    QString GamePath;
};

// Answers the file dialog from a list: each entry is the path chosen, or "" for Cancel. Once the list
// runs out every showing is cancelled, so a loop that would never end shows up as extra showings.
// A path is chosen under the type Filter when one is set, as the player picks a type first.
class DialogScript {
public:
    explicit DialogScript(WindowHarness& h) : g(h.g())
    {
        GameFileDialog::Of(h.form).SetRunner([this](QFileDialog& dialog) -> std::optional<QString> {
            Showings.push_back({dialog.acceptMode(), dialog.fileMode(), dialog.nameFilters(),
                dialog.selectedFiles().value(0), !dialog.testOption(QFileDialog::DontConfirmOverwrite),
                !dialog.testOption(QFileDialog::DontUseNativeDialog), dialog.parentWidget(),
                QString::fromStdString(g.GamePath)});
            const QString answer = Answers.value(int(Showings.size()) - 1);
            if (answer.isEmpty())
                return std::nullopt;
            if (!Filter.isEmpty())
                dialog.selectNameFilter(Filter);
            return answer;
        });
    }

    Game& g;
    QStringList Answers;
    QString Filter;
    std::vector<Showing> Showings;
};

// A scratch folder with the two folders the path rows need, one with a "." in its name.
class Scratch {
public:
    Scratch()
    {
        QDir(dir.path()).mkpath("GAMES");
        QDir(dir.path()).mkpath("old.dir");
    }
    // "" stays "", the answer for Cancel.
    QString Path(const QString& name) const { return name.isEmpty() ? name : dir.path() + "/" + name; }
    QString Folder() const { return dir.path(); }
    std::string StdPath(const QString& name) const { return Path(name).toStdString(); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("absent");
    }
    QStringList Names() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

private:
    QTemporaryDir dir;
};

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// The 3 x 3 game after 300 moves with rows 1 2 3 / 4 5 6 / 7 (blank) 8.
inline const QByteArray Game300 = Bytes({3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});

// Everything on screen and in the record that a loaded game sets, in one line for readable diffs.
inline QString Shown(WindowHarness& h)
{
    MainWindow& form = h.form;
    QStringList tiles;
    for (int k = 0; k < int(Probe(form).TileButtons.size()); ++k)
        if (!Probe(form).TileButtons[k]->isHidden())
            tiles << QStringLiteral("%1@%2,%3")
                         .arg(k)
                         .arg(form.Board().TileTwips(k).x())
                         .arg(form.Board().TileTwips(k).y());
    return QStringLiteral(
        "%1 | %2 | moves %3 | MoveCountField %4 | blank %5,%6 | window %7 x %8 | disabled [%9] | tiles %10")
        .arg(Probe(form).SizeLabel->text(), QString::fromStdString(BoardText(h.g())))
        .arg(h.g().MoveCount)
        .arg(Probe(form).MoveCountField->text())
        .arg(h.g().BlankCol)
        .arg(h.g().BlankRow)
        .arg(form.Sizer().WindowWidthTwips())
        .arg(form.Sizer().WindowHeightTwips())
        .arg(DisabledItems(form), tiles.join(' '));
}

inline QString Messages(const WindowHarness& h)
{
    QStringList messages;
    for (const ShownBox& box : h.boxes)
        messages << box.Title + ": " + box.Text;
    return messages.join(" | ");
}

// The same, with the scratch folder written "<folder>", as the tables write it. The invisible
// points where a long name may wrap (zero-width spaces) are no part of the words.
inline QString Messages(const WindowHarness& h, const Scratch& scratch)
{
    return Messages(h).remove(QChar(0x200B)).replace(scratch.Folder(), QStringLiteral("<folder>"));
}

inline QAction* Command(MainWindow& form, const QString& name)
{
    return name == "Open" ? Probe(form).OpenItem : Probe(form).SaveItem;
}
