<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
<context>
    <name>Argumenty</name>
    <message>
        <source>Użycie: zobrilo [OPCJA]...
Pokazuje dziecku obrazki z katalogu Zasoby (w bieżącym katalogu) i mówi ich słowa.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypisuje tę pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypisuje wersję programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Opcje Qt (np. -platform, -style) podaje się z jednym myślnikiem.
Kod wyjścia 2: nieznana opcja.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokada dla dziecka: pełny ekran bez menu, działają tylko Dalej,
              Wstecz i „+”; wyjście: przytrzymać Escape przez 3 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAZWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrazki i ustawienia dziecka o tej nazwie; OK w ustawieniach je zapisuje,
              a przebieg zajęć trafia do dziennika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po „%1” brak %2
Więcej: zobrilo --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznana opcja „%1”
Więcej: zobrilo --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieoczekiwany argument „%1”
Więcej: zobrilo --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zabawa „Pokaż mi”: dziecko słyszy słowo i wskazuje jego obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w zabawie „Pokaż mi”: ile obrazków w jednej rundzie (od 2 do 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liczba obrazków musi być od 2 do 4, a podano „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Klawisze w oknie obrazków:
  →, spacja, Page Down    następny obrazek
  ←, Backspace, Page Up   poprzedni obrazek
  Enter, +                słowo jeszcze raz
  F11                     pełny ekran i powrót z niego (także Escape)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dzwiek</name>
    <message>
        <source>dane urwane: nagłówek zapowiada %1 B, plik ma %2 B po nagłówku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pusta nazwa pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak próbek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieobsługiwany format: %1 kanałów, %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie da się zdekodować: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gloski</name>
    <message>
        <source>nagłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>śródgłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wygłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a sound – its place in the word</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głosek obrazka „%1” nie da się zapisać: zmień najpierw jego nazwę.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pliki</name>
    <message>
        <source>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pusta nazwa pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest katalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie da się odczytać katalogu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlushFileBuffers: błąd %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pracownia</name>
    <message>
        <source>Nic nie nagrano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo nie może być puste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaku %1 (niedozwolone są / \ : * ? &quot; &lt; &gt; |).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaków sterujących.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo nie może zaczynać się ani kończyć odstępem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo nie może zaczynać się ani kończyć kropką.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa „kopia_ansii” należy do przeglądarki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: zobrilo-pracownia --add ZDJĘCIE --word SŁOWO KATALOG
       zobrilo-pracownia --record --word SŁOWO KATALOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po %1 brak wartości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznany argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj --add albo --record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak --word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak katalogu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma katalogu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrywanie „%1”… (koniec po 1,5 s ciszy albo po 10 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane wywołanie --dziennik: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wymaga daty RRRR-MM-DD, a nie %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma profilu %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zmienić nazwy „%1” na „%2”: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się przenieść „%1” do kosza; nic nie zmieniono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmiana nazwy: „%1” → „%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przekształcenie obrazka „%1” w JPEG „%2” (oryginał do kosza)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przekształcenie nagrania „%1” w WAV „%2” (oryginał do kosza)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazka „%1” nie da się tu odczytać. Zapisz go jako JPEG innym programem (dla HEIC: heif-convert).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania w formacie %1 nie da się tu odczytać. Przekształć „%2” na WAV innym programem (np. Audacity) albo nagraj słowo ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy „%1” nie da się odczytać w kodowaniu CP1250, ISO-8859-2 ani CP852; zmień ją ręcznie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brakuje nagrania „%1.wav”: nagraj je.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brakuje obrazka „%1.jpg”: dodaj zdjęcie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazka „%1” nie da się naprawić: zastąp go innym zdjęciem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie „%1” trzeba nagrać ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie poprawiono: plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma tu nic do poprawienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie da się odczytać obrazka „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie da się zapisać w katalogu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie da się odczytać nagrania „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie da się zapisać „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się przekształcić „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak próbek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najpierw popraw nazwę zapisaną w starym kodowaniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To słowo nie ma plików.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To słowo już tak się nazywa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się przenieść do kosza: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek bez nagrania: pokaże się bez dźwięku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie bez obrazka: przeglądarka go nie użyje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko wielkością liter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko zapisem polskich liter (Unicode NFC/NFD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko odstępami na końcach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podwójne rozszerzenie w nazwie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek w formacie, którego przeglądarka nie pokaże.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie w formacie innym niż WAV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazka nie da się odczytać jako JPEG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania nie da się odtworzyć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie jest ciche albo puste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa zapisana w starym kodowaniu (nie UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1, nie JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszkodzony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – nie da się odczytać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – przeglądarka go nie pokaże</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 – do przekształcenia na WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – tego formatu nie da się tu odczytać; przekształć go innym programem na WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszkodzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ciche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo może mieć najwyżej %1 znaków.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: zobrilo-pracownia [KATALOG]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Bez opcji otwiera okno pracowni na katalogu obrazków.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check KATALOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdza, czy obrazki i nagrania są w parach. Wypisuje jedną uwagę w wierszu: RODZAJ&lt;TAB&gt;plik[&lt;TAB&gt;plik]. Kod wyjścia 0: brak uwag, 1: są uwagi, 2: katalogu nie da się odczytać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add ZDJĘCIE --word SŁOWO KATALOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaje zdjęcie jako SŁOWO.jpg: obrócone według EXIF, zmniejszone do 2048 pikseli, bez metadanych. Kod wyjścia 0: dodane, 1: słowo albo zdjęcie odrzucone, 2: złe wywołanie albo brak katalogu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record --word SŁOWO KATALOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrywa SŁOWO.wav z domyślnego wejścia do 1,5 s ciszy po słowie (najwyżej 10 s), przycina i wyrównuje głośność. Kod wyjścia 0: zapisane, 1: nic nie nagrano albo brak mikrofonu, 2: złe wywołanie albo brak katalogu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check wymaga jednego argumentu: KATALOG
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie da się odczytać katalogu %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane wywołanie

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” jest katalogiem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można przenieść „%1” do kosza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma czego cofnąć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można przywrócić poprzedniego „%1” z kosza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można go otworzyć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zdjęcie w znanym formacie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie da się odczytać rozmiaru zdjęcia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zdjęcie jest za duże (%1 × %2 pikseli).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest uszkodzony albo niepełny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie da się go odczytać (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać JPEG: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W nazwie „%1” nie ma słowa: zmień ją ręcznie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wielkość liter w nazwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis polskich liter w nazwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odstęp na końcu nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podwójne rozszerzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrazek nie w JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nagranie nie w WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszkodzony obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszkodzone nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ciche nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa w starym kodowaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--od %1 jest po --do %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uwaga: zegar komputera cofnął się w czasie sesji %1; czas przed cofnięciem liczy się jako 0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uwaga: plik %1 jest dłuższy niż %2 MiB; przeczytano jego początek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dziennik wymaga imienia dziecka: --dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
-h, --help
    Wypisuje ten opis.

--version
    Wypisuje wersję programu.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pusta nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ścieżka bezwzględna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ukośnik wsteczny w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litera dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>znak sterujący w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„..” w ścieżce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pusta część ścieżki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>więcej niż %1 plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>więcej niż %1 GiB danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można przyjąć „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest archiwum ZIP albo jest ucięte lub uszkodzone (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archiwum ma %1 wpisów, więcej niż %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa wpisu „%1” nie jest zapisana w UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” jest dowiązaniem symbolicznym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” jest zaszyfrowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozpakowane archiwum miałoby więcej niż %1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” rozpakowuje się do ponad %2 razy więcej danych (bomba ZIP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisy „%1” i „%2” różnią się tylko wielkością liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” jest uszkodzony: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” ma więcej danych, niż podaje archiwum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” jest za duży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpis „%1” jest ucięty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozpakowane archiwum ma więcej niż %1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest katalogiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można utworzyć katalogu „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” jest dowiązaniem symbolicznym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nazwa nie jest zapisana w UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak opisu dziennika %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik dziennika Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznana wersja pliku dziennika: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik dziennika ma wersję %1, nowszą niż ta, którą zna ten program (%2); potrzebna jest nowsza Pracownia Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to nie jest sesja ani nagranie dziennika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to nie jest plik sesji dziennika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to nie jest nagranie WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: za wiele innych plików o tej nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eksportuj-zestaw wymaga dwóch argumentów: PROFIL PLIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano zestaw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane wywołanie --importuj-zestaw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--importuj-zestaw wymaga dwóch argumentów: PLIK KATALOG [--profil NAZWA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane wywołanie --eksportuj-dziennik: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eksportuj-dziennik wymaga dwóch argumentów: PROFIL PLIK [--z-nagraniami]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pominięte (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano dziennik (%1 plików): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--importuj-dziennik wymaga dwóch argumentów: PLIK PROFIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eksportuj-zestaw PROFIL PLIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje zestaw słów dziecka PROFIL w jednym pliku PLIK (.zobrilo, archiwum ZIP): obrazki i nagrania w swoich kategoriach, poprawki głosek tych słów i opis z opcjami profilu. Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--importuj-zestaw PLIK KATALOG [--profil NAZWA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaje zestaw z pliku PLIK do katalogu KATALOG; z --profil tworzy też profil dziecka NAZWA z opcjami zestawu. Plik, który już jest, zostaje: taki sam jest pomijany, inny też (wypisany w raporcie). Kod wyjścia 0: dodane, 1: plik odrzucony albo nie dało się zapisać (katalog jest jak był), 2: złe wywołanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eksportuj-dziennik PROFIL PLIK [--z-nagraniami]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje sesje z dziennika dziecka PROFIL w jednym pliku PLIK (archiwum ZIP); z --z-nagraniami także nagrania prób dziecka. Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--importuj-dziennik PLIK PROFIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dołącza sesje z pliku PLIK do dziennika dziecka PROFIL: taka sama sesja jest pomijana, inna o tej samej nazwie trafia obok pod następną nazwą; sesje, które już są, nie zmieniają się. Kod wyjścia 0: dołączone, 1: plik odrzucony albo nie dało się zapisać (dziennik jest jak był), 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opis zestawu nie jest tekstem UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik zestawu Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznana wersja pliku zestawu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik zestawu ma wersję %1, nowszą niż ta, którą zna ten program (%2); potrzebna jest nowsza Pracownia Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodane (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Już były, takie same (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pominięte, bo w katalogu jest inny plik o tej nazwie, który zostaje (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jako %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inny plik o tej nazwie już był; dodane obok pod inną nazwą (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utworzono profil „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nic nie trzeba było dodać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>katalog obrazków dziecka „%1” nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów Zobrilo dziecka %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: znak sterujący w nazwie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zestaw dziecka %1 nie ma żadnego słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak opisu zestawu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: brak pliku w archiwum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to nie jest obrazek JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: jego obrazek jest pominięty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nie należy do zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa są w katalogu, ale profilu „%1” nie zapisano: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcje z nieznaną wartością, wzięte domyślne: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wypisuje tabelę słów z dziennika dziecka NAZWA (TSV): ile razy każde słowo pokazano i powtórzono, ile sekund było na ekranie, ile pytań „Pokaż mi”, ile od razu dobrze i ile wyborów, stan słowa (nowe, w-nauce, znane, opanowane) i w ilu sesjach dziecko za każdym razem od razu je wskazało. Z --gloski wypisuje zamiast niej ocenione próby według głoski i pozycji w słowie: gloska, pozycja, proby, prawidlowo, deformacja, substytucja, elizja, procent. Kod wyjścia 0: wypisane, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profil</name>
    <message>
        <source>Imię dziecka nie może być puste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka może mieć najwyżej 40 znaków.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka nie może być kropką ani dwiema kropkami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka nie może zawierać znaków / \ : * ? &quot; &lt; &gt; | ani znaków sterujących.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego imienia nie można użyć jako nazwy pliku w systemie Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka nie może zaczynać się ani kończyć odstępem ani kończyć kropką.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik za duży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć katalogu %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać profilu %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma profilu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można przenieść dziennika profilu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy pliku profilu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosz nie przyjął dziennika profilu „%1”; nic nie usunięto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosz nie przyjął profilu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W katalogu %1 nie ma obrazków (albo nie ma już tego katalogu).
Katalog obrazków dziecka „%2” można zmienić w pracowni Zobrilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka nie może zaczynać się kropką.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka nie może zawierać niewidocznych znaków sterujących, formatujących ani końca wiersza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapisuje go właśnie inny program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów dziecka „%2” nie ma żadnego obrazka w katalogu %1.
Zestaw słów można zmienić w pracowni Zobrilo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDirectoryEdit</name>
    <message>
        <source>Wybierz katalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz katalog z obrazkami</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFDzieci</name>
    <message>
        <source>Zobrilo - dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień imię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwiera przeglądarkę obrazków z ustawieniami dziecka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwiera grę „Pokaż mi” z ustawieniami dziecka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog obrazków:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz w pracowni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeglądanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z głosem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazuj nazwy pod obrazkiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz wielokrotnego odgrywania („+”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż listę obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolejność wyświetlania obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>małe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>średnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duże</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ekran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko klawisze i kliknięcia dziecka działają; dorosły wychodzi, przytrzymując Escape przez 3 sekundy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra „Pokaż mi”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazków naraz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skanowanie (obrazki podświetlane po kolei)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok skanowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cały okres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela do CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres sesji: obrazki pokazane i rundy „Pokaż mi” dobrze od razu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Początek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas trwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundy „Pokaż mi”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od razu dobrze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog obrazków dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz imię dziecka i kliknij „Dodaj”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Części ustawień z pliku %1 nie dało się odczytać; pokazano w ich miejsce domyślne. Plik zostanie zapisany przy pierwszej zmianie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodano profil „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil „%1” nazywa się teraz „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenieść profil „%1” razem z jego dziennikiem do kosza?

Można go stamtąd przywrócić.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil „%1” jest w koszu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchomiono „Pokaż mi” dla: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchomiono Zobrilo dla: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik dziecka „%1” jest pusty. Sesje zapisują się, gdy dziecko ogląda obrazki uruchomione przyciskiem „Uruchom”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesje: %1; obrazki pokazane: %2; powtórzenia: %3; rundy „Pokaż mi”: %4, od razu dobrze: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano tabelę: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano raport: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono programu zobrilo obok pracowni (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się uruchomić %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekundy na ekranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytania „Pokaż mi”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesje: %1 (razem %2 min); obrazki pokazane: %3; powtórzenia: %4; rundy „Pokaż mi”: %5, od razu dobrze: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadne słowo nie było pokazane w tym okresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazano %1 z %2 słów; całą tabelę zapisuje „Tabela do CSV…”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo: dziennik – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć raportu PDF %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Początek okresu (%1) jest po jego końcu (%2): zmień jedną z dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar komputera cofnął się w czasie sesji; czas sprzed cofnięcia liczy się jako 0 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik sesji dłuższy niż %1 MiB przeczytano tylko do tej granicy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski do CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski, próby ocenione w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres głosek: odsetek prób prawidłowych każdej głoski w kolejnych sesjach, z progiem 80 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozycja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prawidłowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deformacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substytucja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elizja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% prawidłowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opanowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nagłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>śródgłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wygłos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próby ocenione przez dorosłego. Opanowana: co najmniej %1 % prawidłowo w ostatnich %2 próbach, z co najmniej %3 sesji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadna próba nie była oceniona w tym okresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazano %1 z %2 wierszy; całą tabelę zapisuje „Głoski do CSV…”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>całym okresie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sesji %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>głoski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano tabelę głosek: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie sesje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedzi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez błędów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spróbuj, potem pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena prób</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorosły ocenia wypowiedź dziecka po słowie klawiszem: 1 prawidłowo, 2 deformacja, 3 substytucja, 4 elizja, 0 brak próby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prawidłowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deformacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>substytucja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elizja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próby wybranej sesji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ Odtwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odtwórz nagranie próby „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotknięcie obrazka powtarza słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotknięcie (kliknięcie) obrazka w przeglądarce mówi jego słowo jeszcze raz, jak przycisk „+”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj zestaw…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje słowa dziecka z obrazkami, nagraniami i głoskami w jednym pliku .zobrilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj zestaw…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaje słowa z pliku .zobrilo do wybranego katalogu i może utworzyć z niego profil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj dziennik…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje sesje dziecka (i na życzenie nagrania jego prób) w jednym pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj dziennik…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dołącza sesje z pliku dziennika do dziennika dziecka; sesji, które już są, nie zmienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka, dla którego utworzyć profil z tym zestawem (puste: bez profilu):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj dziennik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisać sesje dziecka „%1” w jednym pliku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z nagraniami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw Zobrilo (*.zobrilo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano zestaw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaimportowano zestaw do %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dziennik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik Zobrilo (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano dziennik (%1 plików): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dołączono dziennik z %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres nauczonych słów: liczba słów znanych i opanowanych po każdej sesji „Pokaż mi”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesje trafione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w nauce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>znane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opanowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tylko słowa zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziecko ogląda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cały katalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wybrane kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wybrane słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>słowa według filtra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie obrazki katalogu i jego kategorii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategoria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo zawiera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoska:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w miejscu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n słów</source>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Nagrywanie prób</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po słowie do 4 sekund głosu dziecka z mikrofonu trafia do jego dziennika na tym komputerze; nagrania znikają z profilem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba obrazków : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo - liczba obrazków w katalogu  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzedni obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtórz słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista obrazków</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>O Programie ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                          ROZBUDOWA i MODYFIKACJA BAZY DANYCH PROGRAMU

Baza danych umieszczona jest w katalogu ZASOBY będącym podkatalogiem katalogu z Programem.

Bazę stanowią pary obrazek/nagranie dźwiękowe.

Nazwy elementów wchodzących w skład takiej pary powinny różnić się tylko rozszerzeniem.

Przykład : para &apos; Choinka&apos; 
plik z obrazkiem : choinka.jpg
plik z dźwiękiem : choinka.wav

Dzieki takiemu rozwiązaniu program jest w stanie, po natrafieniu na plik o nazwie &apos;choinka.jpg&apos;
odnaleźć i odegrać odpowiadający temu obrazkowi plik dźwiękowy - będzie to &apos;choinka.wav&apos;

Przestrzegając tej zasady można bardzo łatwo rozbudowywać bazę o własne elementy.


PRZYKŁAD : CHCEMY UMIEŚCIĆ W PROGRAMIE ZDJĘCIE MAMUSI

1. Fotografujemy osobę aparatem cyfrowym, telefonem komórkowym, kamerką internetową itp...
2. Zdjęcie wrzucamy do katalogu ZASOBY i nadajemy mu nazwę &apos;mama.jpg&apos;
3. Używając mikrofonu i narzędzia do nagrywania
(np. bezpłatnego programu Audacity albo dyktafonu działającego w przeglądarce internetowej)
nagrywamy słowo &quot;mama&quot; i zapisujemy je na dysku w formacie wav (nie mp3), czyli jako plik &quot;mama.wav&quot;
4. Plik &apos;mama.wav&apos; wrzucamy do katalogu ZASOBY

W ten sposób powstała para &apos;mama.jpg / mama.wav&apos;.
Po napotkaniu obrazka &apos;mama.jpg&apos; program znajdzie i odegra plik &apos;mama.wav&apos;

Tak można zbudować własną bazę nawet z kilkuset zdjęć: członkowie rodziny, znajomi,
przedmioty codziennego użytku, zwierzęta itp.

Program przetwarza tylko pliki JPG i wav (nie działa z innymi formatami jak np. BMP i mp3)

Owocnej nauki i dobrej zabawy,
twórcy programu Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo

Program powstał jako pomoc w nauce dla małego dziecka: do wspólnego oglądania obrazków i słuchania słów.

Program pokazuje kolejno obrazki z katalogu ZASOBY, podpisuje je słowem i odtwarza nagranie tego słowa.
Dziecko ogląda obrazek i słyszy jego nazwę, uczy się ją rozumieć, a z czasem także czytać.

Jak rozbudować bazę o własne obrazki i nagrania, opisano poniżej oraz na stronie programu.

Baza dołączona do programu zawiera 30 par obrazek–nagranie, przygotowanych specjalnie dla Zobrilo
z materiałów na wolnych licencjach: obrazki narysowano z kolorowych emoji czcionki Noto Color Emoji,
a słowa wypowiada syntezator mowy espeak-ng. Nie naruszają one niczyich praw autorskich.

Rozbudowując bazę o własne zdjęcia i nagrania, należy przestrzegać praw autorskich ich twórców:
najlepiej używać własnych zdjęć i nagrań albo materiałów, których licencja na to pozwala.
To samo dotyczy przekazywania innym osobom bazy, którą samodzielnie przygotowaliśmy
lub od kogoś otrzymaliśmy.

Warunki licencji programu i dołączonej bazy opisuje strona programu (odnośnik pod tekstem).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strona programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo Zobrilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozbudowa bazy obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo - wersja 1.1 - rozwijanie mowy biernej; nauka czytania.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>Zobrilo - ustawienia programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazuj nazwy pod obrazkiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z Głosem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolejność wyświetlania obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz wielokrotnego odgrywania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż listę obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dźwięk i obrazki z dysku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor prezentowanego słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielony        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwony    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>małe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>średnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duże</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie został prawidłowo rozpakowany. Rozpakuj program do osobnego katalogu! Program kończy pracę.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFPokazMi</name>
    <message>
        <source>Za mało obrazków do zabawy: potrzebne są co najmniej dwa obrazki z nagraniami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrilo - pokaż mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtórz słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za mało obrazków do zabawy w zestawie słów dziecka: potrzebne są co najmniej dwa obrazki z nagraniami.
Zestaw słów można zmienić w pracowni Zobrilo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFPracownia</name>
    <message>
        <source>Zobrilo - pracownia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz katalog…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport parowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popraw wszystkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień słowo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowe słowo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie da się odczytać katalogu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wszystko w porządku: %n słów, każde z obrazkiem i nagraniem.</source>
        <translation>
            <numerusform>Wszystko w porządku: %n słowo, z obrazkiem i nagraniem.</numerusform>
            <numerusform>Wszystko w porządku: %n słowa, każde z obrazkiem i nagraniem.</numerusform>
            <numerusform>Wszystko w porządku: %n słów, każde z obrazkiem i nagraniem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n słów. Sprawdzanie plików…</source>
        <translation>
            <numerusform>%n słowo. Sprawdzanie plików…</numerusform>
            <numerusform>%n słowa. Sprawdzanie plików…</numerusform>
            <numerusform>%n słów. Sprawdzanie plików…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n słów</source>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uwag</source>
        <translation>
            <numerusform>%n uwaga</numerusform>
            <numerusform>%n uwagi</numerusform>
            <numerusform>%n uwag</numerusform>
        </translation>
    </message>
    <message>
        <source> Sprawdzanie plików…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… i jeszcze %n</source>
        <translation>
            <numerusform>… i jeszcze %n</numerusform>
            <numerusform>… i jeszcze %n</numerusform>
            <numerusform>… i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz uwagę z raportu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprawka zrobi to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadnej z uwag nie da się poprawić samoczynnie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprawki zrobią to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenieść słowo „%1” do kosza (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profile i dzienniki…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>the files of a finding – its sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego słowa już nie ma w katalogu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż słowa z głoską:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w miejscu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce głoski w słowie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w kategorii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKomunikatBlokady</name>
    <message>
        <source>Blokada włączona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokada wyłączona</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TModelSlow</name>
    <message>
        <source>brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
nazwa nie w UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odtwórz nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego słowa już nie ma w katalogu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski można poprawić tylko słowu z obrazkiem o nazwie w UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie rozumiem „%1”. Zapisz głoski tak: „sz-naglos k-wyglos”; głoski: %2; miejsca: naglos, srodglos, wyglos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski poprawione ręcznie (plik „%1” w katalogu obrazków).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski wyliczone z pisowni słowa. Dwukrotne kliknięcie lub F2 pozwala je poprawić, np. „sz-naglos k-wyglos”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głoski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesje „Pokaż mi”, w których dziecko za każdym razem od razu wskazało ten obrazek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesje trafione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNagrywanie</name>
    <message>
        <source>Nagrywanie już trwa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nic nie nagrano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrofon zniknął w trakcie nagrania. Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOcenaProb</name>
    <message>
        <source>prawidłowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deformacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>substytucja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elizja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena próby: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPanelNagran</name>
    <message>
        <source>Nagrania i zdjęcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagraj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagraj słowo zaznaczonego obrazka (R); R albo spacja zatrzymuje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziom nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odsłuchaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj zdjęcia…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo dla „%1”:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodano „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagraj teraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Później</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj zdjęcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdjęcia (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz słowo do nagrania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrywanie „%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrano „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cofnięto nagranie „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodano: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrywam „%1” – zastąpi dotychczasowe nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrywam „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz słowo w tabeli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo „%1” – ma nagranie, nowe je zastąpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo „%1” – bez nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najpierw zatrzymaj nagrywanie „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPierscien</name>
    <message>
        <source>Wyjście z blokady</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrzytrzymanie</name>
    <message>
        <source>Trzymaj Escape, aby wyjść z blokady</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWejscieDzwieku</name>
    <message>
        <source>Nie znaleziono mikrofonu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWykresSesji</name>
    <message>
        <source>Brak sesji w wybranym okresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrazki pokazane w sesji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrazki pokazane w sesjach dnia (jedna na drugiej)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„Pokaż mi”: rundy dobrze od razu (%); przy punkcie liczba rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak ocenionych prób w wybranym okresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %: próg opanowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak sesji „Pokaż mi” w wybranym okresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>słowa znane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>słowa opanowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po ostatniej sesji (%1): słowa znane %2, opanowane %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
