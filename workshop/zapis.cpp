/*
 * Puts bytes, among them recordings, into a folder so that each replacement can be taken back.
 * ZapiszNagranie turns samples into WAV bytes and hands them to ZapiszPlik, which trashes the old
 * file just before the new one takes its name and notes both places in a TCofniecie. Cofnij reads
 * that note to reverse the step. ZapisSlowa wraps the same path as a callback for the recorder.
 */
#include "workshop/zapis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "platform/kosz.h"
#include "platform/pliki.h"
#include "workshop/teksty.h"

namespace {

QString Nazwa(const QString &sciezka)
{
    return QFileInfo(sciezka).fileName();
}

} // namespace

bool ZapiszPlik(const QString &cel, const QByteArray &dane, bool zastap, TCofniecie *cofniecie, QString *blad)
{
    auto niePowiodlo = [blad](const QString &tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    const QFileInfo info(cel);
    // exists() follows links, so a link whose target is gone counts as absent; isSymLink() makes
    // it an occupied name too.
    const bool istnieje = info.exists() || info.isSymLink();
    if (istnieje && !zastap)
        return niePowiodlo(Pracownia::tr("Plik „%1” już istnieje.").arg(Nazwa(cel)));
    if (istnieje && info.isDir())
        return niePowiodlo(Pracownia::tr("„%1” jest katalogiem.").arg(Nazwa(cel)));

    QSaveFile plik(cel);
    // Never written in place: a failure half way must leave the old file whole.
    plik.setDirectWriteFallback(false);
    if (!plik.open(QIODevice::WriteOnly))
        return niePowiodlo(Pracownia::tr("Nie można zapisać „%1”: %2").arg(Nazwa(cel), plik.errorString()));
    // A full disk shows here, while the old file is still in its place.
    QString powod;
    const bool napisany = plik.write(dane) == dane.size();
    if (!napisany) {
        powod = plik.errorString();
        plik.cancelWriting();
    }
    if (!napisany || !SprawdzZapis(plik, &powod))
        return niePowiodlo(Pracownia::tr("Nie można zapisać „%1”: %2").arg(Nazwa(cel), powod));
    QString wKoszu;
    // The trash comes after the new bytes are written and checked but before commit(), whose
    // rename would overwrite the old file and leave nothing to restore. wKoszu stays empty when
    // there was no old file.
    if (istnieje && !QFile::moveToTrash(cel, &wKoszu)) {
        plik.cancelWriting();
        return niePowiodlo(Pracownia::tr("Nie można przenieść „%1” do kosza.").arg(Nazwa(cel)));
    }
    if (!plik.commit()) {
        powod = plik.errorString();
        if (!wKoszu.isEmpty())
            PrzywrocZKosza(wKoszu, cel);
        return niePowiodlo(Pracownia::tr("Nie można zapisać „%1”: %2").arg(Nazwa(cel), powod));
    }
    if (cofniecie) {
        cofniecie->plik = cel;
        cofniecie->poprzedniWKoszu = wKoszu;
    }
    return true;
}

bool Cofnij(const TCofniecie &cofniecie, QString *blad)
{
    auto niePowiodlo = [blad](const QString &tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    if (!cofniecie.Mozliwe())
        return niePowiodlo(Pracownia::tr("Nie ma czego cofnąć."));
    const QString &cel = cofniecie.plik;
    QString nowyWKoszu;
    // A written file that has since been removed by hand is no error: there is just nothing to
    // trash, and the previous one can still return.
    if (QFileInfo::exists(cel) && !QFile::moveToTrash(cel, &nowyWKoszu))
        return niePowiodlo(Pracownia::tr("Nie można przenieść „%1” do kosza.").arg(Nazwa(cel)));
    if (!cofniecie.poprzedniWKoszu.isEmpty() && !PrzywrocZKosza(cofniecie.poprzedniWKoszu, cel)) {
        // The folder goes back to how it was before the undo was tried.
        if (!nowyWKoszu.isEmpty())
            PrzywrocZKosza(nowyWKoszu, cel);
        return niePowiodlo(Pracownia::tr("Nie można przywrócić poprzedniego „%1” z kosza.").arg(Nazwa(cel)));
    }
    return true;
}

bool ZapiszNagranie(const QString &katalog, const QString &rdzen, const std::vector<float> &probki, int probkowanie,
                    TCofniecie *cofniecie, QString *blad)
{
    // An empty take stops here, before ZapiszPlik could trash a good earlier recording for it.
    if (probki.empty()) {
        if (blad)
            *blad = Pracownia::tr("Nic nie nagrano");
        return false;
    }
    return ZapiszPlik(QDir(katalog).filePath(rdzen + QStringLiteral(".wav")), PlikWav(probki, probkowanie), true,
                      cofniecie, blad);
}

TNagrywanie::TZapis ZapisSlowa(const QString &katalog, const QString &rdzen, TCofniecie *cofniecie)
{
    // The strings are copied into the callback, but cofniecie is kept as a bare pointer, so its
    // target must outlive every call.
    return [katalog, rdzen, cofniecie](const std::vector<float> &probki, int probkowanie, QString *blad) {
        TCofniecie c;
        if (!ZapiszNagranie(katalog, rdzen, probki, probkowanie, &c, blad))
            return false;
        if (cofniecie)
            *cofniecie = c;
        return true;
    };
}
