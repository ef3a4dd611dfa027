// Errors thrown by event handlers end at the program's own boundary, inside the handler's call,
// and show the application's error report; they never unwind through Qt's frames.

#include <QTest>

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

#include "podstawa/aplikacja.h"
#include "podstawa/granica.h"
#include "testutil.h"

namespace {

struct TNieStandardowy
{
};

} // namespace

class TestGranica : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bladWObsludze_data();
    void bladWObsludze();
    void przyciskiRaportu();
    void myszPoBledzie();
};

void TestGranica::bladWObsludze_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("std::exception") << "std" << QStringLiteral("Coś poszło nie tak");
    QTest::newRow("std::exception, pusty komunikat") << "std" << QString();
    QTest::newRow("cokolwiek innego") << "inny" << QString();
}

void TestGranica::bladWObsludze()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, komunikat);
    QPushButton przycisk;
    int poBledzie = 0;
    connect(&przycisk, &QPushButton::clicked, &przycisk, Chroniony([&] {
                if (rodzaj == QLatin1String("std"))
                    throw std::runtime_error(komunikat.toStdString());
                throw TNieStandardowy();
            }));
    // A second handler of the same signal still runs: the error did not leave the first one's call.
    connect(&przycisk, &QPushButton::clicked, &przycisk, [&] { ++poBledzie; });
    TOdpowiadacz odpowiadacz;

    // Called straight, not from the event loop: nothing may reach the caller.
    przycisk.click();

    QCOMPARE(odpowiadacz.Teksty, QStringList{TAplikacja::TekstRaportu(komunikat)});
    QCOMPARE(odpowiadacz.Tytuly, QStringList{QCoreApplication::applicationName()});
    QCOMPARE(poBledzie, 1);
}

void TestGranica::przyciskiRaportu()
{
    QPushButton przycisk;
    connect(&przycisk, &QPushButton::clicked, &przycisk,
            Chroniony([] { throw std::runtime_error("Nie da się"); }));
    QList<QMessageBox::StandardButton> przyciski;
    QMessageBox::StandardButton domyslny = QMessageBox::NoButton;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QTimer zegar;
    zegar.setInterval(10);
    connect(&zegar, &QTimer::timeout, &zegar, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        for (QAbstractButton *b : box->buttons())
            przyciski << box->standardButton(b);
        domyslny = box->standardButton(box->defaultButton());
        ikona = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    zegar.start();

    przycisk.click();

    std::sort(przyciski.begin(), przyciski.end());
    QCOMPARE(przyciski, (QList<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::Cancel}));
    QCOMPARE(domyslny, QMessageBox::Ok);
    QCOMPARE(ikona, QMessageBox::Critical);
}

void TestGranica::myszPoBledzie()
{
    QWidget okno;
    auto *uklad = new QVBoxLayout(&okno);
    auto *pierwszy = new QPushButton(QStringLiteral("pierwszy"), &okno);
    auto *drugi = new QPushButton(QStringLiteral("drugi"), &okno);
    uklad->addWidget(pierwszy);
    uklad->addWidget(drugi);
    int klikniecia = 0;
    connect(pierwszy, &QPushButton::clicked, pierwszy, Chroniony([] { throw std::runtime_error("Nie da się"); }));
    connect(drugi, &QPushButton::clicked, drugi, [&] { ++klikniecia; });
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    TOdpowiadacz odpowiadacz;

    QTest::mouseClick(pierwszy, Qt::LeftButton);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);

    // The click's press and release ran to their end: no button held down, no mouse grab left
    // that would send the next click to the first button.
    QVERIFY(!pierwszy->isDown());
    QTest::mouseClick(drugi, Qt::LeftButton);
    QCOMPARE(klikniecia, 1);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
}

int main(int argc, char **argv)
{
    // The report belongs to the program's own application object.
    TAplikacja aplikacja(argc, argv);
    TestGranica test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_granica.moc"
