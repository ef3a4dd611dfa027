// The floor for the start-up benchmark: the least a Qt Widgets program does to show one JPEG
// scaled into an area of the main window's picture size. It reports its first paint of the
// picture as Zobrilo does, on stderr.
//
//   start_minimalny PICTURE
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class TObszar : public QWidget
{
public:
    explicit TObszar(const QString &plik)
        : m_plik(plik)
    {
        setFixedSize(563, 472);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_obraz.isNull())
            m_obraz = QImage(m_plik).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter malarz(this);
        const QRect cel(QPoint((width() - m_obraz.width()) / 2, (height() - m_obraz.height()) / 2), m_obraz.size());
        malarz.drawImage(cel, m_obraz);
        static bool pierwszy = true;
        if (pierwszy) {
            pierwszy = false;
            std::fprintf(stderr, "zobrilo.start: first picture painted\n");
            std::fflush(stderr);
        }
    }

private:
    QString m_plik;
    QImage m_obraz;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplikacja(argc, argv);
    if (argc < 2)
        return 2;
    TObszar obszar(QString::fromLocal8Bit(argv[1]));
    obszar.show();
    return aplikacja.exec();
}
