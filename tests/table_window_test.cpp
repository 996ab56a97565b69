// satsteam-table shows the window's numbers: each case is calculated in the real main window
// and by the installed-to-be program, and the texts must be the same, digit for digit. Both
// take their numbers from the engine's one Calculate, so what this guards is the
// presentation: how each side reads an entry and writes seven digits.
#include "engine/saturation.hpp"
#include "ui/common/number_text.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using satsteam::SingleText;

class TableWindowTest : public ui_support::MainWindowFixture {
    Q_OBJECT

private:
    QLineEdit* box(int i) const {
        return window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
    }

    // The window's seventeen box texts after CALCULATE on `entry` in box `entryBox`.
    QStringList calculateInWindow(bool mks, const QString& scale, int entryBox,
                                  const QString& entry) {
        if (mks) {
            QTest::keyClick(window.data(), Qt::Key_M, Qt::ControlModifier);
        }
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, scale);
        QTest::mouseClick(box(entryBox), Qt::LeftButton);
        QTest::keyClicks(box(entryBox), entry);
        QTest::keyClick(box(entryBox), Qt::Key_Return);
        QStringList texts;
        for (int i = 0; i < 17; ++i) {
            texts << box(i)->text();
        }
        return texts;
    }

    // The one row of satsteam-table for `arguments`, as its TSV fields.
    static QStringList tableRow(const QStringList& arguments) {
        QProcess table;
        table.start(QStringLiteral(SATSTEAM_TABLE), QStringList{"--format", "tsv"} + arguments);
        if (!table.waitForFinished(10000) || table.exitStatus() != QProcess::NormalExit ||
            table.exitCode() != 0) {
            qWarning() << "satsteam-table" << arguments
                       << "failed:" << table.readAllStandardError();
            return {};
        }
        const QStringList lines =
            QString::fromLatin1(table.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return lines.size() == 2 ? lines[1].split(u'\t') : QStringList{};
    }

private slots:
    void sameTextsAsTheWindow_data() {
        QTest::addColumn<bool>("mks");
        QTest::addColumn<QString>("scale");    // the window's Combo1 text
        QTest::addColumn<QString>("scaleKey"); // --scale
        QTest::addColumn<bool>("pressure");
        QTest::addColumn<QString>("entry");
        // clang-format off
        QTest::newRow("212 deg F") << false << "deg F" << "F" << false << "212";
        QTest::newRow("32 deg F") << false << "deg F" << "F" << false << "32";
        QTest::newRow("440.3 deg F") << false << "deg F" << "F" << false << "440.3";
        QTest::newRow("53.3 deg F") << false << "deg F" << "F" << false << "53.3";
        QTest::newRow("100 deg C") << false << "deg C" << "C" << false << "100";
        QTest::newRow("1.5e2 deg C") << false << "deg C" << "C" << false << "1.5e2";
        QTest::newRow("373 deg K") << false << "deg K" << "K" << false << "373";
        QTest::newRow("499.833 deg K") << false << "deg K" << "K" << false << "499.833";
        QTest::newRow("672 deg R") << false << "deg R" << "R" << false << "672";
        QTest::newRow("MKS 100 deg C") << true << "deg C" << "C" << false << "100";
        QTest::newRow("MKS 0 deg C") << true << "deg C" << "C" << false << "0";
        QTest::newRow("MKS 250 deg F") << true << "deg F" << "F" << false << "250";
        QTest::newRow("MKS 900.3 deg R") << true << "deg R" << "R" << false << "900.3";
        QTest::newRow("MKS 300.5 deg K") << true << "deg K" << "K" << false << "300.5";
        QTest::newRow("14.696 psia") << false << "deg F" << "F" << true << "14.696";
        QTest::newRow("0.092 psia") << false << "deg F" << "F" << true << "0.092";
        QTest::newRow("396.6058 psia") << false << "deg F" << "F" << true << "396.6058";
        QTest::newRow("100 psia") << false << "deg F" << "F" << true << "100";
        QTest::newRow("MKS 1") << true << "deg F" << "F" << true << "1";
        QTest::newRow("MKS 0.00625") << true << "deg F" << "F" << true << "0.00625";
        QTest::newRow("MKS 26.98") << true << "deg F" << "F" << true << "26.98";
        QTest::newRow("MKS 3.5") << true << "deg F" << "F" << true << "3.5";
        // clang-format on
    }

    void sameTextsAsTheWindow() {
        QFETCH(bool, mks);
        QFETCH(QString, scale);
        QFETCH(QString, scaleKey);
        QFETCH(bool, pressure);
        QFETCH(QString, entry);

        const QStringList boxes = calculateInWindow(mks, scale, pressure ? 1 : 0, entry);
        QStringList arguments{"--units", mks ? "mks" : "fps", "--scale", scaleKey};
        if (pressure) {
            arguments << "--pressure";
        }
        const QStringList row = tableRow(arguments << entry);
        QCOMPARE(row.size(), 17);

        // P and the fifteen properties are the texts of boxes 1 to 16.
        QCOMPARE(row.mid(1), boxes.mid(1));
        if (pressure) {
            // The boiling point, in deg F or deg C, is what box 0 shows.
            QCOMPARE(row[0], boxes[0]);
        } else {
            // Box 0 keeps the entry; T is the deg F temperature of the calculation.
            QCOMPARE(boxes[0], entry);
            const float tempF = steam::ToDegF(
                entry.toDouble(),
                static_cast<steam::TempScale>(QStringLiteral("FCKR").indexOf(scaleKey)));
            QCOMPARE(row[0], SingleText(mks ? steam::DegFToDegC(tempF) : tempF));
        }
    }
};

int main(int argc, char* argv[]) { return ui_support::Run<TableWindowTest>(argc, argv); }

#include "table_window_test.moc"
