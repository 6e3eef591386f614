// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileDialog>

#include "gui/platform/qt_save_dialog.h"
#include "gui/support/files.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using namespace tavrel::testing;

namespace {

// The dialog is expected to show the "*.*" pattern as "All Files (*)" and to preselect the first
// filter, since the selected index here is 0.
const SaveDialogSettings kSettings{{{"Text Files", "*.txt"}, {"All Files", "*.*"}}, 0};

}  // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT
private slots:
    // A name with the filter's extension, one with none and one with another: all three must come
    // back exactly as typed.
    void offersTheFiltersAndKeepsTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with extension") << "list.txt";
        QTest::newRow("without extension") << "notes";
        QTest::newRow("other extension") << "list.csv";
    }
    void offersTheFiltersAndKeepsTheNameAsTyped()
    {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QtSaveDialog dialog(nullptr);
        DialogWatch watch;
        // The handler is queued before askPath, because askPath blocks in the modal dialog and the
        // watch's timer handles it from inside that loop; inspect runs before the name is typed.
        watch.saveAs(dir.path(), typed, [](QFileDialog* shown) {
            QCOMPARE(shown->nameFilters(), (QStringList{"Text Files (*.txt)", "All Files (*)"}));
            QCOMPARE(shown->selectedNameFilter(), QStringLiteral("Text Files (*.txt)"));
            // With no default suffix, "notes" stays "notes" and "list.csv" does not become
            // "list.csv.txt".
            QCOMPARE(shown->defaultSuffix(), QString());
            // The file dialog itself never asks about overwriting; saveFromTheMenuBar shows the
            // program's own "File Exists!" question instead.
            QVERIFY(shown->testOption(QFileDialog::DontConfirmOverwrite));
        });

        const std::optional<std::string> path = dialog.askPath(kSettings);

        QVERIFY(path);
        QCOMPARE(QString::fromStdString(*path), QDir(dir.path()).filePath(typed));
        // The one queued dialog was used, and no other dialog appeared.
        QVERIFY(watch.allHandled() && watch.unexpected().isEmpty());
    }

    void cancelGivesNoPath()
    {
        QtSaveDialog dialog(nullptr);
        DialogWatch watch;
        // A null name makes the handler reject the dialog, and an empty folder leaves its
        // directory as it is, so askPath returns an empty optional.
        watch.saveAs({}, QString());
        QVERIFY(!dialog.askPath(kSettings));
        QVERIFY(watch.allHandled());
    }

    void secondShowingOffersTheLastPath()
    {
        QTemporaryDir dir;
        QtSaveDialog dialog(nullptr);
        DialogWatch watch;
        // selectedFiles().value(0) yields an empty string when nothing is selected, so the
        // comparison fails instead of reading out of range.
        QString offered;  // the file the dialog offers when it opens
        watch.saveAs(dir.path(), QStringLiteral("results.txt"));
        // Handlers are used in the order queued: the first showing saves results.txt, and the
        // second only records what it offers and then cancels.
        watch.saveAs({}, QString(), [&](QFileDialog* shown) { offered = shown->selectedFiles().value(0); });
        const std::optional<std::string> path = dialog.askPath(kSettings);
        QVERIFY(path);
        QVERIFY(!dialog.askPath(kSettings));
        QCOMPARE(offered, QString::fromStdString(*path));
    }

    void saveFromTheMenuBar()
    {
        ShownWindow s;
        const QString path = s.workDir.filePath(QStringLiteral("old.txt"));
        // The old content is longer than the new, so the final byte comparison also proves the
        // file is truncated and written with CRLF line ends.
        writeFile(path, "a much longer old content\r\n\r\n\r\n");
        QVERIFY(s.w.list().append("1 x 6"));
        QVERIFY(s.w.list().append("2 x 3"));
        QString question, questionTitle, saved;
        // The three dialogs are queued in the order they appear: the chooser, the overwrite
        // question (answered Yes) and the "File saved." notice.
        s.watch.saveAs(s.workDir.path(), QStringLiteral("old.txt"));
        s.watch.pressButton(QStringLiteral("Yes"), &question, &questionTitle);
        s.watch.pressButton(QStringLiteral("OK"), &saved);

        s.action(names::kSaveList)->trigger();

        // clean() confirms that all three handlers were used and nothing else was shown.
        QVERIFY(s.clean());
        QCOMPARE(questionTitle, QStringLiteral("File Exists!"));
        QCOMPARE(question,
                 QStringLiteral("File exists! Do you want to continue saving the text under this filename: ") + path +
                     QStringLiteral(" ?"));
        QCOMPARE(saved, QStringLiteral("File saved."));
        QCOMPARE(readAll(path), QByteArray("1 x 6\r\n2 x 3\r\n"));
    }
};

TAVREL_TEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
