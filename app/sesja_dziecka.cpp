#include "app/sesja_dziecka.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "platform/pliki.h"
#include "platform/wyjscie_dzwieku.h"
#include "podstawa/komunikaty.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/zestaw.h"
#include "settings/uparametry.h"
#include "sound/dzwiek_systemowy.h"
#include "sound/nagrywanie.h"
#include "sound/nagrywanie_w_tle.h"

namespace {
Q_LOGGING_CATEGORY(lcSesja, "zobrilo.profil.sesja", QtWarningMsg)
}

TSesjaDziecka::TSesjaDziecka(const QString &nazwa, const TProfil &profil)
    : m_nazwa(nazwa)
    , m_profil(profil)
{
}

TSesjaDziecka::~TSesjaDziecka()
{
    // The take under way is kept, and its line written, before the sitting's end.
    if (m_nagrania)
        m_nagrania->ZatrzymajICzekaj();
    PrzerwijSlowo();
    Zapisz(Zdarzenie::Koniec);
}

std::unique_ptr<TSesjaDziecka> TSesjaDziecka::Otworz(const QString &podana)
{
    // A child seen for the first time gets a profile the workshop can list and change, the one
    // place where a folder without pictures is mended.
    QString nazwa = podana;
    TProfil profil;
    OtworzProfilDziecka(nazwa, profil);
    // The whole tree is walked a second time only to tell which of the two the adult must mend.
    const bool calyKatalog = profil.zestaw.rodzaj == TRodzajZestawu::CalyKatalog;
    if (ObrazkiZestawu(profil.opcje.katalog, profil.zestaw).isEmpty()
        && (calyKatalog || ObrazkiZestawu(profil.opcje.katalog, TZestaw()).isEmpty())) {
        PokazBlad(QCoreApplication::translate("Profil",
                                              "W katalogu %1 nie ma obrazków (albo nie ma już tego katalogu).\n"
                                              "Katalog obrazków dziecka „%2” można zmienić w pracowni Zobrilo.")
                      .arg(QDir::toNativeSeparators(NazwaDoPokazania(profil.opcje.katalog)), nazwa));
        return nullptr;
    }
    if (ObrazkiZestawu(profil.opcje.katalog, profil.zestaw).isEmpty()) {
        PokazBlad(QCoreApplication::translate("Profil",
                                              "Zestaw słów dziecka „%2” nie ma żadnego obrazka w katalogu %1.\n"
                                              "Zestaw słów można zmienić w pracowni Zobrilo.")
                      .arg(QDir::toNativeSeparators(NazwaDoPokazania(profil.opcje.katalog)), nazwa));
        return nullptr;
    }
    return std::unique_ptr<TSesjaDziecka>(new TSesjaDziecka(nazwa, profil));
}

void TSesjaDziecka::Polacz()
{
    FOperacje->UstawImieDziecka(m_nazwa);
    m_dziennik = std::make_unique<TDziennik>(KatalogDziennika(m_nazwa));
    Zapisz(Zdarzenie::Poczatek, QLatin1String(PoleZestawu) + OpisZestawu(m_profil.zestaw), m_profil.opcje.katalog);

    connect(FParametry, &QDialog::accepted, this, [this] { ZapiszProfilZOpcji(); });
    if (m_profil.nagrywanieProb && m_dziennik->Pisze()) {
        m_nagrania = std::make_unique<TNagrywanieWTle>();
        connect(m_nagrania.get(), &TNagrywanieWTle::Zakonczone, this,
                [this](const QString &nagranie, bool zapisano, const QString &komunikat) {
                    KoniecNagrania(nagranie, zapisano, komunikat);
                });
    }
    connect(FOperacje, &TFOperacje::PokazanoObrazek, this, [this](const QString &nazwa, const QString &jak) {
        PrzerwijSlowo();
        // Next (or Back, or the list) ends the take of the picture before: kept as recorded.
        if (m_nagrania)
            m_nagrania->Zatrzymaj();
        m_naEkranie = nazwa;
        m_poSlowie = false;
        ++m_pokaz;
        m_nagranyPokaz = false;
        Zapisz(Zdarzenie::Obrazek, nazwa, jak);
        if (m_nagrania) {
            // Whether a word comes is known once the presentation has looked for its recording.
            QMetaObject::invokeMethod(this, [this, pokaz = m_pokaz] {
                if (pokaz == m_pokaz && !(Opcje->Glos() && JestDzwiek))
                    NagrajProbe();
            }, Qt::QueuedConnection);
        }
    });
    connect(FOperacje, &TFOperacje::PowtorzonoSlowo, this, [this](const QString &nazwa) {
        PrzerwijSlowo();
        Zapisz(Zdarzenie::Powtorz, nazwa);
    });
    connect(FOperacje, &TFOperacje::ZmienionoPelnyEkran, this, [this](bool pelny) {
        Zapisz(Zdarzenie::PelnyEkran, {}, pelny ? QStringLiteral("tak") : QStringLiteral("nie"));
    });
    TDzwiekSystemowy &dzwiek = TDzwiekSystemowy::Instancja();
    // The output also plays the alert that stands in for a recording that cannot be played:
    // that is no word heard.
    connect(dzwiek.Wyjscie(), &TWyjscieDzwieku::Rozpoczety, this, [this, &dzwiek] {
        m_slowo = dzwiek.GraDzwonek() ? QString() : m_naEkranie;
        m_grane = m_naEkranie;
    });
    connect(dzwiek.Wyjscie(), &TWyjscieDzwieku::Skonczony, this, [this] {
        if (!m_slowo.isEmpty())
            Zapisz(Zdarzenie::Slowo, m_slowo);
        m_slowo.clear();
        // The alert that stands in for a recording that cannot be played is all the child
        // hears of it: the adult may score once it is over.
        if (!m_grane.isEmpty() && m_grane == m_naEkranie) {
            m_poSlowie = true;
            NagrajProbe();
        }
        m_grane.clear();
    });
    if (m_profil.ocenaProb) {
        FOperacje->WlaczOceneProb();
        connect(FOperacje, &TFOperacje::OcenionoProbe, this, [this](const QString &ocena) { Ocen(ocena); });
    }

    FOperacje->UstawDotknieciePowtarza(m_profil.dotknieciePowtarza);
    if (m_profil.blokada)
        FOperacje->WlaczBlokadeDziecka();
    else if (m_profil.pelnyEkran)
        FOperacje->PrzelaczPelnyEkran();
}

TZrodloNazw TSesjaDziecka::ZrodloNazw() const
{
    // A copy: the set the sitting began with holds for the whole sitting.
    return [zestaw = m_profil.zestaw](const QString &katalog) { return ObrazkiZestawu(katalog, zestaw); };
}

void TSesjaDziecka::PrzerwijSlowo()
{
    if (!m_slowo.isEmpty() && TDzwiekSystemowy::Instancja().Wyjscie()->Gra())
        Zapisz(Zdarzenie::SlowoPrzerwane, m_slowo);
    m_slowo.clear();
}

void TSesjaDziecka::Zapisz(const char *zdarzenie, const QString &obrazek, const QString &wartosc)
{
    if (m_dziennik)
        m_dziennik->Zapisz(QLatin1String(zdarzenie), obrazek, wartosc);
}

void TSesjaDziecka::Ocen(const QString &ocena)
{
    if (m_naEkranie.isEmpty())
        return;
    // The child says the word after hearing it: a score while it is still to come is a slip.
    const bool slowoPrzyjdzie = Opcje->Glos() && JestDzwiek;
    if (slowoPrzyjdzie && !m_poSlowie)
        return;
    // A score again is another line: the last one of the showing counts (profil/postep_glosek.h).
    Zapisz(Zdarzenie::Proba, m_naEkranie, ocena);
    FOperacje->PotwierdzOcene(ocena);
}

void TSesjaDziecka::NagrajProbe()
{
    if (!m_nagrania || m_nagranyPokaz || m_naEkranie.isEmpty())
        return;
    m_nagranyPokaz = true;
    // Named by the sitting and the showing: one file per try, never another sitting's.
    const QString katalog = KatalogDziennika(m_nazwa);
    const QString nagranie = QStringLiteral("%1/%2-%3.wav")
                                 .arg(QLatin1String(KatalogNagranProb), QFileInfo(m_dziennik->Plik()).completeBaseName())
                                 .arg(m_pokaz, 4, 10, QLatin1Char('0'));
    m_obrazkiNagran.insert(nagranie, m_naEkranie);
    const QString plik = QDir(katalog).filePath(nagranie);
    const QString folder = QDir(katalog).filePath(QLatin1String(KatalogNagranProb));
    m_nagrania->Start(
        nagranie,
        [plik, folder](const std::vector<float> &probki, int probkowanie, QString *blad) {
            if (!UtworzKatalogWlasciciela(folder)) {
                *blad = QStringLiteral("nie da się utworzyć katalogu %1").arg(folder);
                return false;
            }
            return ZapiszSprawdzajac(plik, PlikWav(probki, probkowanie), blad,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        },
        NajdluzszaProbaMs);
}

void TSesjaDziecka::KoniecNagrania(const QString &nagranie, bool zapisano, const QString &komunikat)
{
    const QString obrazek = m_obrazkiNagran.take(nagranie);
    if (zapisano) {
        Zapisz(Zdarzenie::Nagranie, obrazek, nagranie);
        return;
    }
    // A take without a word in it (the child said nothing, or Next came first) is no recording.
    if (komunikat == TNagrywanie::NicNieNagrano())
        return;
    // No microphone, or it failed: the try goes on without its recording.
    qCWarning(lcSesja).noquote() << "Próba" << obrazek << "bez nagrania:" << komunikat;
}

void TSesjaDziecka::ZapiszProfilZOpcji()
{
    // Only what the settings window shows, and of that only what changed since it was read or
    // saved: the workshop may have changed the rest, or other options, meanwhile.
    TProfil zmieniony = m_profil;
    zmieniony.opcje = Opcje->Wartosci();
    QString blad;
    if (!ZapiszZmianyProfilu(m_nazwa, m_profil, zmieniony, &blad)) {
        // Kept as they were read: the next OK tries the same changes again.
        qCWarning(lcSesja).noquote() << blad;
        PokazBlad(blad);
        return;
    }
    m_profil = zmieniony;
}
