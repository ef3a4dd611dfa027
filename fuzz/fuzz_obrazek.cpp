// The picture load: any bytes as the content of a picture file, through the same decoding that
// the picture area uses, with every refusal rule.

#include <QCoreApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>

#include "obrazy/przeglad_jpeg.h"
#include "obrazy/tdekoderobrazow.h"

namespace {

void Cicho(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins are found through the application object; no window system is needed.
    static QCoreApplication aplikacja(*argc, *argv);
    // libjpeg's warnings about damaged data would fill the output of every run.
    qInstallMessageHandler(Cicho);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    PrzejrzyjJpeg(dane, qint64(rozmiar));
    QImage obraz;
    QSize wymiary;
    // The picture area's size, once at an ordinary and once at a high pixel density.
    TDekoderObrazow::DekodujDane(bajty, QSize(563, 472), 1.0, &obraz, &wymiary);
    TDekoderObrazow::DekodujDane(bajty, QSize(563, 472), 2.0, &obraz, &wymiary);
    return 0;
}
