#include "main_window/tobrazek.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPainter>

#include "main_window/tdekoderzgory.h"
#include "obrazy/tdekoderobrazow.h"
#include "platform/pliki.h"

namespace {

Q_LOGGING_CATEGORY(lcStart, "zobrilo.start", QtWarningMsg)

} // namespace

TObrazek::TObrazek(QWidget *parent)
    : QWidget(parent)
    , m_zgory(std::make_unique<TDekoderZgory>())
{
    // The windows live until the process ends, and a thread still decoding then would outlive
    // the toolkit it decodes with.
    if (QCoreApplication *aplikacja = QCoreApplication::instance())
        connect(aplikacja, &QCoreApplication::aboutToQuit, this, [this] { m_zgory->Zatrzymaj(); });
}

TObrazek::~TObrazek() = default;

void TObrazek::Przewiduj(const QStringList &sciezki)
{
    if (m_dekodujZgory)
        m_zgory->Przewiduj(sciezki, size(), devicePixelRatioF());
}

void TObrazek::UstawDekodowanieZgory(bool wlaczone)
{
    m_dekodujZgory = wlaczone;
    if (!wlaczone)
        m_zgory->Wyczysc();
}

QRect TObrazek::Prostokat() const
{
    return TDekoderObrazow::Polozenie(size(), m_rozmiar);
}

bool TObrazek::Wczytaj(const QString &plik)
{
    QImage obraz;
    QSize rozmiar;
    const qreal dpr = devicePixelRatioF();
    if (m_dekodujZgory) {
        if (!m_zgory->Wez(plik, size(), dpr, &obraz, &rozmiar)) {
            // Read before the decoding, so that a file changed during it is not taken for the one read.
            const TStanPliku stan = TStanPliku::Odczytaj(plik);
            if (!TDekoderObrazow::Dekoduj(plik, size(), dpr, &obraz, &rozmiar))
                return false;
            m_zgory->ZapamietajPokazany(plik, stan, size(), dpr, obraz, rozmiar);
        } else {
            m_zgory->ZapamietajPokazany(plik, TStanPliku::Odczytaj(plik), size(), dpr, obraz, rozmiar);
        }
    } else if (!TDekoderObrazow::Dekoduj(plik, size(), dpr, &obraz, &rozmiar)) {
        return false;
    }
    m_obraz = std::move(obraz);
    m_rozmiar = rozmiar;
    m_plik = plik;
    m_dprProby = dpr;
    m_obszarProby = size();
    update();
    return true;
}

void TObrazek::paintEvent(QPaintEvent *)
{
    if (m_obraz.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    if (dpr != m_dprProby || size() != m_obszarProby) {
        // The window went to a screen of another pixel density, or the area grew or shrank with
        // the full screen: the picture is rendered afresh for it rather than its old pixels
        // stretched. One try per density and size; resizes in a row render once, at the paint.
        // What was decoded ahead was decoded for the old density and size.
        m_dprProby = dpr;
        m_obszarProby = size();
        m_zgory->Wyczysc();
        QImage obraz;
        QSize rozmiar;
        if (TDekoderObrazow::Dekoduj(m_plik, size(), dpr, &obraz, &rozmiar) && rozmiar == m_rozmiar)
            m_obraz = std::move(obraz);
    }
    const QRect cel = Prostokat();
    if (cel.isEmpty())
        return;
    QPainter malarz(this);
    // The image carries its pixel ratio, so it fills the rectangle with one pixel per device
    // pixel; should it have been made for another density, it is stretched smoothly.
    malarz.setRenderHint(QPainter::SmoothPixmapTransform);
    malarz.drawImage(cel, m_obraz);
    // The start-up benchmark times a start up to this line; tests and benchmarks switch it on with
    // QT_LOGGING_RULES="zobrilo.start.debug=true".
    static bool pierwszy = true;
    if (pierwszy) {
        pierwszy = false;
        qCDebug(lcStart, "first picture painted");
    }
}

void TObrazek::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Pictures decoded ahead fit the old size only.
    m_zgory->Wyczysc();
}
