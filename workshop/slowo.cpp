#include "workshop/slowo.h"

#include <QFileInfo>

#include "workshop/nazwy.h"
#include "workshop/teksty.h"

QString SprawdzSlowo(const QString &slowo, QString *blad)
{
    const QString nfc = slowo.normalized(QString::NormalizationForm_C);
    QString powod;
    // The length first: a name too long for some file systems is refused whatever it holds.
    if (nfc.size() > NajdluzszeSlowo)
        powod = Pracownia::tr("Słowo może mieć najwyżej %1 znaków.").arg(NajdluzszeSlowo);
    else
        SlowoDozwolone(nfc, &powod);
    if (blad)
        *blad = powod;
    return powod.isEmpty() ? nfc : QString();
}

QString SlowoZPliku(const QString &sciezka)
{
    return QFileInfo(sciezka).completeBaseName().normalized(QString::NormalizationForm_C).trimmed();
}
