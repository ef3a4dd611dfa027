<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Argumenty</name>
    <message>
        <source>Użycie: zobrilo [OPCJA]...
Pokazuje dziecku obrazki z katalogu Zasoby (w bieżącym katalogu) i mówi ich słowa.

</source>
        <translation>Usage: zobrilo [OPTION]...
Shows a child the pictures of the Zasoby folder (in the current folder) and says their words.

</translation>
    </message>
    <message>
        <source>wypisuje tę pomoc</source>
        <translation>prints this help</translation>
    </message>
    <message>
        <source>wypisuje wersję programu</source>
        <translation>prints the program&apos;s version</translation>
    </message>
    <message>
        <source>
Opcje Qt (np. -platform, -style) podaje się z jednym myślnikiem.
Kod wyjścia 2: nieznana opcja.
</source>
        <translation>
Qt&apos;s options (e.g. -platform, -style) are given with a single dash.
Exit code 2: unknown option.
</translation>
    </message>
    <message>
        <source>blokada dla dziecka: pełny ekran bez menu, działają tylko Dalej,
              Wstecz i „+”; wyjście: przytrzymać Escape przez 3 sekundy</source>
        <translation>child lock: full screen without the menu, only Next, Back and &quot;+&quot;
              work; to leave it, hold Escape for 3 seconds</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>obrazki i ustawienia dziecka o tej nazwie; OK w ustawieniach je zapisuje,
              a przebieg zajęć trafia do dziennika</source>
        <translation>the pictures and settings of the child with this name; OK in the settings
              saves them, and each session is written to the child&apos;s log</translation>
    </message>
    <message>
        <source>po „%1” brak %2
Więcej: zobrilo --help
</source>
        <translation>%2 missing after &quot;%1&quot;
More: zobrilo --help
</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”
Więcej: zobrilo --help
</source>
        <translation>unknown option &quot;%1&quot;
More: zobrilo --help
</translation>
    </message>
    <message>
        <source>nieoczekiwany argument „%1”
Więcej: zobrilo --help
</source>
        <translation>unexpected argument &quot;%1&quot;
More: zobrilo --help
</translation>
    </message>
    <message>
        <source>zabawa „Pokaż mi”: dziecko słyszy słowo i wskazuje jego obrazek</source>
        <translation>the “Show me” game: the child hears a word and points to its picture</translation>
    </message>
    <message>
        <source>w zabawie „Pokaż mi”: ile obrazków w jednej rundzie (od 2 do 4)</source>
        <translation>in the “Show me” game: how many pictures in a round (2 to 4)</translation>
    </message>
    <message>
        <source>liczba obrazków musi być od 2 do 4, a podano „%1”</source>
        <translation>the number of pictures must be 2 to 4, not “%1”</translation>
    </message>
    <message>
        <source>
Klawisze w oknie obrazków:
  →, spacja, Page Down    następny obrazek
  ←, Backspace, Page Up   poprzedni obrazek
  Enter, +                słowo jeszcze raz
  F11                     pełny ekran i powrót z niego (także Escape)
</source>
        <translation>
Keys in the picture window:
  Right, Space, Page Down    next picture
  Left, Backspace, Page Up   previous picture
  Return, Enter, +           the word again
  F11                        full screen and back (Escape too)
</translation>
    </message>
</context>
<context>
    <name>Dzwiek</name>
    <message>
        <source>dane urwane: nagłówek zapowiada %1 B, plik ma %2 B po nagłówku</source>
        <translation>data cut short: the header announces %1 B, the file has %2 B after the header</translation>
    </message>
    <message>
        <source>pusta nazwa pliku</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>brak próbek</source>
        <translation>no samples</translation>
    </message>
    <message>
        <source>nieobsługiwany format: %1 kanałów, %2 Hz</source>
        <translation>unsupported format: %1 channels, %2 Hz</translation>
    </message>
    <message>
        <source>nie da się zdekodować: %1</source>
        <translation>cannot be decoded: %1</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>Gloski</name>
    <message>
        <source>nagłos</source>
        <translation>initial</translation>
    </message>
    <message>
        <source>śródgłos</source>
        <translation>medial</translation>
    </message>
    <message>
        <source>wygłos</source>
        <translation>final</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a sound – its place in the word</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem.</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży.</source>
        <translation>The file &quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Nie można odczytać „%1”: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie można zapisać „%1”: %2</source>
        <translation>Cannot save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Głosek obrazka „%1” nie da się zapisać: zmień najpierw jego nazwę.</source>
        <translation>The sounds of the picture &quot;%1&quot; cannot be saved: rename it first.</translation>
    </message>
</context>
<context>
    <name>Pliki</name>
    <message>
        <source>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;: %3</source>
        <translation>Cannot copy the file &quot;%1&quot; to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>pusta nazwa pliku</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>to jest katalog</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>nie da się odczytać katalogu</source>
        <translation>the folder cannot be read</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>FlushFileBuffers: błąd %1</source>
        <translation>FlushFileBuffers: error %1</translation>
    </message>
</context>
<context>
    <name>Pracownia</name>
    <message>
        <source>Nic nie nagrano</source>
        <translation>Nothing was recorded</translation>
    </message>
    <message>
        <source>Słowo nie może być puste.</source>
        <translation>The word cannot be empty.</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaku %1 (niedozwolone są / \ : * ? &quot; &lt; &gt; |).</source>
        <translation>The word cannot contain the character %1 (these are not allowed: / \ : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaków sterujących.</source>
        <translation>The word cannot contain control characters.</translation>
    </message>
    <message>
        <source>Słowo nie może zaczynać się ani kończyć odstępem.</source>
        <translation>The word cannot start or end with a space.</translation>
    </message>
    <message>
        <source>Słowo nie może zaczynać się ani kończyć kropką.</source>
        <translation>The word cannot start or end with a full stop.</translation>
    </message>
    <message>
        <source>Nazwa „kopia_ansii” należy do przeglądarki.</source>
        <translation>The name &quot;kopia_ansii&quot; is reserved for the viewer.</translation>
    </message>
    <message>
        <source>Użycie: zobrilo-pracownia --add ZDJĘCIE --word SŁOWO KATALOG
       zobrilo-pracownia --record --word SŁOWO KATALOG</source>
        <translation>Usage: zobrilo-pracownia --add PHOTO --word WORD FOLDER
       zobrilo-pracownia --record --word WORD FOLDER</translation>
    </message>
    <message>
        <source>Po %1 brak wartości.</source>
        <translation>A value is missing after %1.</translation>
    </message>
    <message>
        <source>Nieznany argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>Podaj --add albo --record.</source>
        <translation>Give --add or --record.</translation>
    </message>
    <message>
        <source>Brak --word.</source>
        <translation>--word is missing.</translation>
    </message>
    <message>
        <source>Brak katalogu.</source>
        <translation>The folder is missing.</translation>
    </message>
    <message>
        <source>Nie ma katalogu „%1”.</source>
        <translation>There is no folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nagrywanie „%1”… (koniec po 1,5 s ciszy albo po 10 s)</source>
        <translation>Recording &quot;%1&quot;… (stops after 1.5 s of silence or after 10 s)</translation>
    </message>
    <message>
        <source>nieznane wywołanie --dziennik: %1</source>
        <translation>unknown use of --dziennik: %1</translation>
    </message>
    <message>
        <source>%1 wymaga daty RRRR-MM-DD, a nie %2</source>
        <translation>%1 needs a date as YYYY-MM-DD, not %2</translation>
    </message>
    <message>
        <source>nie ma profilu %1 (%2)</source>
        <translation>there is no profile %1 (%2)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać „%1”: %2</source>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie udało się zmienić nazwy „%1” na „%2”: %3</source>
        <translation>Could not rename &quot;%1&quot; to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Nie udało się przenieść „%1” do kosza; nic nie zmieniono.</source>
        <translation>Could not move &quot;%1&quot; to the trash; nothing was changed.</translation>
    </message>
    <message>
        <source>zmiana nazwy: „%1” → „%2”</source>
        <translation>rename: &quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>przekształcenie obrazka „%1” w JPEG „%2” (oryginał do kosza)</source>
        <translation>convert the picture &quot;%1&quot; to the JPEG &quot;%2&quot; (the original goes to the trash)</translation>
    </message>
    <message>
        <source>przekształcenie nagrania „%1” w WAV „%2” (oryginał do kosza)</source>
        <translation>convert the recording &quot;%1&quot; to the WAV &quot;%2&quot; (the original goes to the trash)</translation>
    </message>
    <message>
        <source>Obrazka „%1” nie da się tu odczytać. Zapisz go jako JPEG innym programem (dla HEIC: heif-convert).</source>
        <translation>The picture &quot;%1&quot; cannot be read here. Save it as a JPEG with another program (for HEIC: heif-convert).</translation>
    </message>
    <message>
        <source>Nagrania w formacie %1 nie da się tu odczytać. Przekształć „%2” na WAV innym programem (np. Audacity) albo nagraj słowo ponownie.</source>
        <translation>A recording in %1 format cannot be read here. Convert &quot;%2&quot; to WAV with another program (e.g. Audacity) or record the word again.</translation>
    </message>
    <message>
        <source>Nazwy „%1” nie da się odczytać w kodowaniu CP1250, ISO-8859-2 ani CP852; zmień ją ręcznie.</source>
        <translation>The name &quot;%1&quot; cannot be read in the CP1250, ISO-8859-2 or CP852 encodings; rename it by hand.</translation>
    </message>
    <message>
        <source>Brakuje nagrania „%1.wav”: nagraj je.</source>
        <translation>The recording &quot;%1.wav&quot; is missing: record it.</translation>
    </message>
    <message>
        <source>Brakuje obrazka „%1.jpg”: dodaj zdjęcie.</source>
        <translation>The picture &quot;%1.jpg&quot; is missing: add a photo.</translation>
    </message>
    <message>
        <source>Obrazka „%1” nie da się naprawić: zastąp go innym zdjęciem.</source>
        <translation>The picture &quot;%1&quot; cannot be repaired: replace it with another photo.</translation>
    </message>
    <message>
        <source>Nagranie „%1” trzeba nagrać ponownie.</source>
        <translation>The recording &quot;%1&quot; has to be made again.</translation>
    </message>
    <message>
        <source>Nie poprawiono: plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.</source>
        <translation>Not fixed: the file &quot;%1&quot; already exists, so &quot;%2&quot; cannot take that name.</translation>
    </message>
    <message>
        <source>Nie ma tu nic do poprawienia.</source>
        <translation>There is nothing to fix here.</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem.</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>Nie da się odczytać obrazka „%1”: %2</source>
        <translation>Cannot read the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie da się zapisać w katalogu: %1</source>
        <translation>Cannot write to the folder: %1</translation>
    </message>
    <message>
        <source>Nie da się odczytać nagrania „%1”: %2</source>
        <translation>Cannot read the recording &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie da się zapisać „%1”: %2</source>
        <translation>Cannot save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie udało się przekształcić „%1”: %2</source>
        <translation>Could not convert &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>brak próbek</source>
        <translation>no samples</translation>
    </message>
    <message>
        <source>Najpierw popraw nazwę zapisaną w starym kodowaniu.</source>
        <translation>First fix the name written in an old encoding.</translation>
    </message>
    <message>
        <source>To słowo nie ma plików.</source>
        <translation>This word has no files.</translation>
    </message>
    <message>
        <source>To słowo już tak się nazywa.</source>
        <translation>The word already has this name.</translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.</source>
        <translation>The file &quot;%1&quot; already exists, so &quot;%2&quot; cannot take that name.</translation>
    </message>
    <message>
        <source>Nie udało się przenieść do kosza: %1</source>
        <translation>Could not move to the trash: %1</translation>
    </message>
    <message>
        <source>Obrazek bez nagrania: pokaże się bez dźwięku.</source>
        <translation>A picture without a recording: it will be shown without sound.</translation>
    </message>
    <message>
        <source>Nagranie bez obrazka: przeglądarka go nie użyje.</source>
        <translation>A recording without a picture: the viewer will not use it.</translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko wielkością liter.</source>
        <translation>The names differ only in upper and lower case.</translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko zapisem polskich liter (Unicode NFC/NFD).</source>
        <translation>The names differ only in how accented letters are encoded (Unicode NFC/NFD).</translation>
    </message>
    <message>
        <source>Nazwy różnią się tylko odstępami na końcach.</source>
        <translation>The names differ only in spaces at their ends.</translation>
    </message>
    <message>
        <source>Podwójne rozszerzenie w nazwie.</source>
        <translation>A double extension in the name.</translation>
    </message>
    <message>
        <source>Obrazek w formacie, którego przeglądarka nie pokaże.</source>
        <translation>A picture in a format the viewer cannot show.</translation>
    </message>
    <message>
        <source>Nagranie w formacie innym niż WAV.</source>
        <translation>A recording in a format other than WAV.</translation>
    </message>
    <message>
        <source>Obrazka nie da się odczytać jako JPEG.</source>
        <translation>The picture cannot be read as a JPEG.</translation>
    </message>
    <message>
        <source>Nagrania nie da się odtworzyć.</source>
        <translation>The recording cannot be played.</translation>
    </message>
    <message>
        <source>Nagranie jest ciche albo puste.</source>
        <translation>The recording is silent or empty.</translation>
    </message>
    <message>
        <source>Nazwa zapisana w starym kodowaniu (nie UTF-8).</source>
        <translation>The name is written in an old encoding (not UTF-8).</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>to %1, nie JPEG</source>
        <translation>this is %1, not JPEG</translation>
    </message>
    <message>
        <source>uszkodzony</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>%1 – nie da się odczytać</source>
        <translation>%1 – cannot be read</translation>
    </message>
    <message>
        <source>%1 – przeglądarka go nie pokaże</source>
        <translation>%1 – the viewer will not show it</translation>
    </message>
    <message>
        <source>%1, %2 – do przekształcenia na WAV</source>
        <translation>%1, %2 – to be converted to WAV</translation>
    </message>
    <message>
        <source>%1 – tego formatu nie da się tu odczytać; przekształć go innym programem na WAV</source>
        <translation>%1 – this format cannot be read here; convert it to WAV with another program</translation>
    </message>
    <message>
        <source>uszkodzone</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>%1, ciche</source>
        <translation>%1, silent</translation>
    </message>
    <message>
        <source>Słowo może mieć najwyżej %1 znaków.</source>
        <translation>A word can have at most %1 characters.</translation>
    </message>
    <message>
        <source>Użycie: zobrilo-pracownia [KATALOG]
</source>
        <translation>Usage: zobrilo-pracownia [FOLDER]
</translation>
    </message>
    <message>
        <source>
Bez opcji otwiera okno pracowni na katalogu obrazków.
</source>
        <translation>
Without options it opens the workshop&apos;s window on the picture folder.
</translation>
    </message>
    <message>
        <source>--check KATALOG</source>
        <translation>--check FOLDER</translation>
    </message>
    <message>
        <source>Sprawdza, czy obrazki i nagrania są w parach. Wypisuje jedną uwagę w wierszu: RODZAJ&lt;TAB&gt;plik[&lt;TAB&gt;plik]. Kod wyjścia 0: brak uwag, 1: są uwagi, 2: katalogu nie da się odczytać.</source>
        <translation>Checks that the pictures and recordings come in pairs. Prints one finding per line: KIND&lt;TAB&gt;file[&lt;TAB&gt;file]. Exit code 0: no findings, 1: there are findings, 2: the folder cannot be read.</translation>
    </message>
    <message>
        <source>--add ZDJĘCIE --word SŁOWO KATALOG</source>
        <translation>--add PHOTO --word WORD FOLDER</translation>
    </message>
    <message>
        <source>Dodaje zdjęcie jako SŁOWO.jpg: obrócone według EXIF, zmniejszone do 2048 pikseli, bez metadanych. Kod wyjścia 0: dodane, 1: słowo albo zdjęcie odrzucone, 2: złe wywołanie albo brak katalogu.</source>
        <translation>Adds the photo as WORD.jpg: turned upright as its EXIF says, reduced to 2048 pixels, without metadata. Exit code 0: added, 1: the word or the photo was refused, 2: wrong use or no such folder.</translation>
    </message>
    <message>
        <source>--record --word SŁOWO KATALOG</source>
        <translation>--record --word WORD FOLDER</translation>
    </message>
    <message>
        <source>Nagrywa SŁOWO.wav z domyślnego wejścia do 1,5 s ciszy po słowie (najwyżej 10 s), przycina i wyrównuje głośność. Kod wyjścia 0: zapisane, 1: nic nie nagrano albo brak mikrofonu, 2: złe wywołanie albo brak katalogu.</source>
        <translation>Records WORD.wav from the default input until 1.5 s of silence after the word (at most 10 s), trims it and evens out its loudness. Exit code 0: saved, 1: nothing was recorded or there is no microphone, 2: wrong use or no such folder.</translation>
    </message>
    <message>
        <source>--check wymaga jednego argumentu: KATALOG
</source>
        <translation>--check needs one argument: FOLDER
</translation>
    </message>
    <message>
        <source>nie da się odczytać katalogu %1: </source>
        <translation>cannot read the folder %1: </translation>
    </message>
    <message>
        <source>nieznane wywołanie

</source>
        <translation>unknown use

</translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>„%1” jest katalogiem.</source>
        <translation>&quot;%1&quot; is a folder.</translation>
    </message>
    <message>
        <source>Nie można zapisać „%1”: %2</source>
        <translation>Cannot save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nie można przenieść „%1” do kosza.</source>
        <translation>Cannot move &quot;%1&quot; to the trash.</translation>
    </message>
    <message>
        <source>Nie ma czego cofnąć.</source>
        <translation>There is nothing to undo.</translation>
    </message>
    <message>
        <source>Nie można przywrócić poprzedniego „%1” z kosza.</source>
        <translation>Cannot bring the previous &quot;%1&quot; back from the trash.</translation>
    </message>
    <message>
        <source>to nie jest plik.</source>
        <translation>it is not a file.</translation>
    </message>
    <message>
        <source>nie można go otworzyć.</source>
        <translation>it cannot be opened.</translation>
    </message>
    <message>
        <source>to nie jest zdjęcie w znanym formacie.</source>
        <translation>it is not a photo in a known format.</translation>
    </message>
    <message>
        <source>nie da się odczytać rozmiaru zdjęcia.</source>
        <translation>the photo&apos;s size cannot be read.</translation>
    </message>
    <message>
        <source>zdjęcie jest za duże (%1 × %2 pikseli).</source>
        <translation>the photo is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>plik jest uszkodzony albo niepełny.</source>
        <translation>the file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>nie da się go odczytać (%1).</source>
        <translation>it cannot be read (%1).</translation>
    </message>
    <message>
        <source>Nie można zapisać JPEG: %1</source>
        <translation>Cannot save the JPEG: %1</translation>
    </message>
    <message>
        <source>W nazwie „%1” nie ma słowa: zmień ją ręcznie.</source>
        <translation>There is no word in the name &quot;%1&quot;: rename it by hand.</translation>
    </message>
    <message>
        <source>bez nagrania</source>
        <translation>no recording</translation>
    </message>
    <message>
        <source>bez obrazka</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>wielkość liter w nazwach</source>
        <translation>letter case of the names</translation>
    </message>
    <message>
        <source>zapis polskich liter w nazwach</source>
        <translation>accented letters written differently</translation>
    </message>
    <message>
        <source>odstęp na końcu nazwy</source>
        <translation>space at the end of a name</translation>
    </message>
    <message>
        <source>podwójne rozszerzenie</source>
        <translation>double extension</translation>
    </message>
    <message>
        <source>obrazek nie w JPEG</source>
        <translation>picture not in JPEG</translation>
    </message>
    <message>
        <source>nagranie nie w WAV</source>
        <translation>recording not in WAV</translation>
    </message>
    <message>
        <source>uszkodzony obrazek</source>
        <translation>damaged picture</translation>
    </message>
    <message>
        <source>uszkodzone nagranie</source>
        <translation>damaged recording</translation>
    </message>
    <message>
        <source>ciche nagranie</source>
        <translation>silent recording</translation>
    </message>
    <message>
        <source>nazwa w starym kodowaniu</source>
        <translation>name in an old encoding</translation>
    </message>
    <message>
        <source>--od %1 jest po --do %2</source>
        <translation>--od %1 is after --do %2</translation>
    </message>
    <message>
        <source>uwaga: zegar komputera cofnął się w czasie sesji %1; czas przed cofnięciem liczy się jako 0 s</source>
        <translation>note: the computer&apos;s clock was set back during session %1; the time across that step counts as 0 s</translation>
    </message>
    <message>
        <source>uwaga: plik %1 jest dłuższy niż %2 MiB; przeczytano jego początek</source>
        <translation>note: the file %1 is longer than %2 MiB; only its beginning was read</translation>
    </message>
    <message>
        <source>--dziennik wymaga imienia dziecka: --dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]</source>
        <translation>--dziennik needs the child&apos;s name: --dziennik NAME [--od YYYY-MM-DD] [--do YYYY-MM-DD] [--gloski]</translation>
    </message>
    <message>
        <source>--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]</source>
        <translation>--dziennik NAME [--od YYYY-MM-DD] [--do YYYY-MM-DD] [--gloski]</translation>
    </message>
    <message>
        <source>
-h, --help
    Wypisuje ten opis.

--version
    Wypisuje wersję programu.
</source>
        <translation>
-h, --help
    Prints this description.

--version
    Prints the program&apos;s version.
</translation>
    </message>
    <message>
        <source>pusta nazwa</source>
        <translation>empty name</translation>
    </message>
    <message>
        <source>ścieżka bezwzględna</source>
        <translation>an absolute path</translation>
    </message>
    <message>
        <source>ukośnik wsteczny w nazwie</source>
        <translation>a backslash in the name</translation>
    </message>
    <message>
        <source>litera dysku</source>
        <translation>a drive letter</translation>
    </message>
    <message>
        <source>znak sterujący w nazwie</source>
        <translation>a control character in the name</translation>
    </message>
    <message>
        <source>„..” w ścieżce</source>
        <translation>&quot;..&quot; in the path</translation>
    </message>
    <message>
        <source>pusta część ścieżki</source>
        <translation>an empty part of the path</translation>
    </message>
    <message>
        <source>więcej niż %1 plików</source>
        <translation>more than %1 files</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem</source>
        <translation>&quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>więcej niż %1 GiB danych</source>
        <translation>more than %1 GiB of data</translation>
    </message>
    <message>
        <source>Nie można przyjąć „%1”: %2</source>
        <translation>Cannot accept &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>to nie jest archiwum ZIP albo jest ucięte lub uszkodzone (%1)</source>
        <translation>it is not a ZIP archive, or it is cut short or damaged (%1)</translation>
    </message>
    <message>
        <source>archiwum ma %1 wpisów, więcej niż %2</source>
        <translation>the archive has %1 entries, more than %2</translation>
    </message>
    <message>
        <source>nazwa wpisu „%1” nie jest zapisana w UTF-8</source>
        <translation>the entry name &quot;%1&quot; is not written in UTF-8</translation>
    </message>
    <message>
        <source>wpis „%1”: %2</source>
        <translation>entry &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>wpis „%1” jest dowiązaniem symbolicznym</source>
        <translation>the entry &quot;%1&quot; is a symbolic link</translation>
    </message>
    <message>
        <source>wpis „%1” jest zaszyfrowany</source>
        <translation>the entry &quot;%1&quot; is encrypted</translation>
    </message>
    <message>
        <source>rozpakowane archiwum miałoby więcej niż %1 GiB</source>
        <translation>the unpacked archive would be more than %1 GiB</translation>
    </message>
    <message>
        <source>wpis „%1” rozpakowuje się do ponad %2 razy więcej danych (bomba ZIP)</source>
        <translation>the entry &quot;%1&quot; unpacks to more than %2 times its size (a ZIP bomb)</translation>
    </message>
    <message>
        <source>wpisy „%1” i „%2” różnią się tylko wielkością liter</source>
        <translation>the entries &quot;%1&quot; and &quot;%2&quot; differ only in letter case</translation>
    </message>
    <message>
        <source>wpis „%1” jest uszkodzony: %2</source>
        <translation>the entry &quot;%1&quot; is damaged: %2</translation>
    </message>
    <message>
        <source>wpis „%1” ma więcej danych, niż podaje archiwum</source>
        <translation>the entry &quot;%1&quot; holds more data than the archive says</translation>
    </message>
    <message>
        <source>wpis „%1” jest za duży</source>
        <translation>the entry &quot;%1&quot; is too large</translation>
    </message>
    <message>
        <source>wpis „%1” jest ucięty</source>
        <translation>the entry &quot;%1&quot; is cut short</translation>
    </message>
    <message>
        <source>rozpakowane archiwum ma więcej niż %1 GiB</source>
        <translation>the unpacked archive is more than %1 GiB</translation>
    </message>
    <message>
        <source>„%1” nie jest katalogiem</source>
        <translation>&quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>nie można utworzyć katalogu „%1”</source>
        <translation>cannot make the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„%1” jest dowiązaniem symbolicznym</source>
        <translation>&quot;%1&quot; is a symbolic link</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>%1: nazwa nie jest zapisana w UTF-8</source>
        <translation>%1: the name is not written in UTF-8</translation>
    </message>
    <message>
        <source>brak opisu dziennika %1</source>
        <translation>the log&apos;s manifest %1 is missing</translation>
    </message>
    <message>
        <source>to nie jest plik dziennika Zobrilo</source>
        <translation>it is not a Zobrilo log file</translation>
    </message>
    <message>
        <source>nieznana wersja pliku dziennika: %1</source>
        <translation>unknown version of the log file: %1</translation>
    </message>
    <message>
        <source>plik dziennika ma wersję %1, nowszą niż ta, którą zna ten program (%2); potrzebna jest nowsza Pracownia Zobrilo</source>
        <translation>the log file has version %1, newer than the one this program knows (%2); a newer Zobrilo workshop is needed</translation>
    </message>
    <message>
        <source>%1: to nie jest sesja ani nagranie dziennika</source>
        <translation>%1: neither a sitting nor a recording of the log</translation>
    </message>
    <message>
        <source>%1: to nie jest plik sesji dziennika</source>
        <translation>%1: not a sitting file of the log</translation>
    </message>
    <message>
        <source>%1: to nie jest nagranie WAV</source>
        <translation>%1: not a WAV recording</translation>
    </message>
    <message>
        <source>%1: za wiele innych plików o tej nazwie</source>
        <translation>%1: too many other files of this name</translation>
    </message>
    <message>
        <source>--eksportuj-zestaw wymaga dwóch argumentów: PROFIL PLIK</source>
        <translation>--eksportuj-zestaw needs two arguments: PROFILE FILE</translation>
    </message>
    <message>
        <source>Zapisano zestaw: %1</source>
        <translation>Set saved: %1</translation>
    </message>
    <message>
        <source>nieznane wywołanie --importuj-zestaw: %1</source>
        <translation>unknown use of --importuj-zestaw: %1</translation>
    </message>
    <message>
        <source>--importuj-zestaw wymaga dwóch argumentów: PLIK KATALOG [--profil NAZWA]</source>
        <translation>--importuj-zestaw needs two arguments: FILE FOLDER [--profil NAME]</translation>
    </message>
    <message>
        <source>nieznane wywołanie --eksportuj-dziennik: %1</source>
        <translation>unknown use of --eksportuj-dziennik: %1</translation>
    </message>
    <message>
        <source>--eksportuj-dziennik wymaga dwóch argumentów: PROFIL PLIK [--z-nagraniami]</source>
        <translation>--eksportuj-dziennik needs two arguments: PROFILE FILE [--z-nagraniami]</translation>
    </message>
    <message>
        <source>Pominięte (%1): %2</source>
        <translation>Left out (%1): %2</translation>
    </message>
    <message>
        <source>Zapisano dziennik (%1 plików): %2</source>
        <translation>Log saved (%1 files): %2</translation>
    </message>
    <message>
        <source>--importuj-dziennik wymaga dwóch argumentów: PLIK PROFIL</source>
        <translation>--importuj-dziennik needs two arguments: FILE PROFILE</translation>
    </message>
    <message>
        <source>--eksportuj-zestaw PROFIL PLIK</source>
        <translation>--eksportuj-zestaw PROFILE FILE</translation>
    </message>
    <message>
        <source>Zapisuje zestaw słów dziecka PROFIL w jednym pliku PLIK (.zobrilo, archiwum ZIP): obrazki i nagrania w swoich kategoriach, poprawki głosek tych słów i opis z opcjami profilu. Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation>Writes the word set of the child PROFILE into one file FILE (.zobrilo, a ZIP archive): the pictures and recordings in their categories, the sound corrections of those words and a manifest with the profile&apos;s options. Exit code 0: written, 1: could not be written, 2: no such profile or wrong use.</translation>
    </message>
    <message>
        <source>--importuj-zestaw PLIK KATALOG [--profil NAZWA]</source>
        <translation>--importuj-zestaw FILE FOLDER [--profil NAME]</translation>
    </message>
    <message>
        <source>Dodaje zestaw z pliku PLIK do katalogu KATALOG; z --profil tworzy też profil dziecka NAZWA z opcjami zestawu. Plik, który już jest, zostaje: taki sam jest pomijany, inny też (wypisany w raporcie). Kod wyjścia 0: dodane, 1: plik odrzucony albo nie dało się zapisać (katalog jest jak był), 2: złe wywołanie.</source>
        <translation>Adds the set of the file FILE to the folder FOLDER; with --profil it also makes the profile of the child NAME with the set&apos;s options. A file already there stays: the same one is skipped, another one too (named in the report). Exit code 0: added, 1: the file was refused or could not be written (the folder is as it was), 2: wrong use.</translation>
    </message>
    <message>
        <source>--eksportuj-dziennik PROFIL PLIK [--z-nagraniami]</source>
        <translation>--eksportuj-dziennik PROFILE FILE [--z-nagraniami]</translation>
    </message>
    <message>
        <source>Zapisuje sesje z dziennika dziecka PROFIL w jednym pliku PLIK (archiwum ZIP); z --z-nagraniami także nagrania prób dziecka. Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation>Writes the sittings of the log of the child PROFILE into one file FILE (a ZIP archive); with --z-nagraniami also the recordings of the child&apos;s tries. Exit code 0: written, 1: could not be written, 2: no such profile or wrong use.</translation>
    </message>
    <message>
        <source>--importuj-dziennik PLIK PROFIL</source>
        <translation>--importuj-dziennik FILE PROFILE</translation>
    </message>
    <message>
        <source>Dołącza sesje z pliku PLIK do dziennika dziecka PROFIL: taka sama sesja jest pomijana, inna o tej samej nazwie trafia obok pod następną nazwą; sesje, które już są, nie zmieniają się. Kod wyjścia 0: dołączone, 1: plik odrzucony albo nie dało się zapisać (dziennik jest jak był), 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation>Merges the sittings of the file FILE into the log of the child PROFILE: the same sitting is skipped, another of the same name goes beside it under the next name; the sittings already there never change. Exit code 0: merged, 1: the file was refused or could not be written (the log is as it was), 2: no such profile or wrong use.</translation>
    </message>
    <message>
        <source>opis zestawu nie jest tekstem UTF-8</source>
        <translation>the set&apos;s manifest is not UTF-8 text</translation>
    </message>
    <message>
        <source>to nie jest plik zestawu Zobrilo</source>
        <translation>it is not a Zobrilo set file</translation>
    </message>
    <message>
        <source>nieznana wersja pliku zestawu: %1</source>
        <translation>unknown version of the set file: %1</translation>
    </message>
    <message>
        <source>plik zestawu ma wersję %1, nowszą niż ta, którą zna ten program (%2); potrzebna jest nowsza Pracownia Zobrilo</source>
        <translation>the set file has version %1, newer than the one this program knows (%2); a newer Zobrilo workshop is needed</translation>
    </message>
    <message>
        <source>Dodane (%1): %2</source>
        <translation>Added (%1): %2</translation>
    </message>
    <message>
        <source>Już były, takie same (%1): %2</source>
        <translation>Already there, the same (%1): %2</translation>
    </message>
    <message>
        <source>Pominięte, bo w katalogu jest inny plik o tej nazwie, który zostaje (%1): %2</source>
        <translation>Skipped, since the folder has another file of this name, which stays (%1): %2</translation>
    </message>
    <message>
        <source>%1 jako %2</source>
        <translation>%1 as %2</translation>
    </message>
    <message>
        <source>Inny plik o tej nazwie już był; dodane obok pod inną nazwą (%1): %2</source>
        <translation>Another file of this name was there; added beside it under another name (%1): %2</translation>
    </message>
    <message>
        <source>Utworzono profil „%1”.</source>
        <translation>The profile &quot;%1&quot; was made.</translation>
    </message>
    <message>
        <source>Nic nie trzeba było dodać.</source>
        <translation>Nothing needed adding.</translation>
    </message>
    <message>
        <source>katalog obrazków dziecka „%1” nie istnieje</source>
        <translation>the child&apos;s picture folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Zestaw słów Zobrilo dziecka %1</source>
        <translation>Zobrilo word set of the child %1</translation>
    </message>
    <message>
        <source>%1: znak sterujący w nazwie</source>
        <translation>%1: a control character in the name</translation>
    </message>
    <message>
        <source>zestaw dziecka %1 nie ma żadnego słowa</source>
        <translation>the set of the child %1 has no word</translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation>The profile &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>brak opisu zestawu %1</source>
        <translation>the set&apos;s manifest %1 is missing</translation>
    </message>
    <message>
        <source>%1: brak pliku w archiwum</source>
        <translation>%1: the file is not in the archive</translation>
    </message>
    <message>
        <source>%1: to nie jest obrazek JPEG</source>
        <translation>%1: not a JPEG picture</translation>
    </message>
    <message>
        <source>%1: jego obrazek jest pominięty</source>
        <translation>%1: its picture is left out</translation>
    </message>
    <message>
        <source>%1: nie należy do zestawu</source>
        <translation>%1: not part of the set</translation>
    </message>
    <message>
        <source>Słowa są w katalogu, ale profilu „%1” nie zapisano: %2</source>
        <translation>The words are in the folder, but the profile &quot;%1&quot; was not saved: %2</translation>
    </message>
    <message>
        <source>opcje z nieznaną wartością, wzięte domyślne: %1</source>
        <translation>options with an unknown value, the defaults taken: %1</translation>
    </message>
    <message>
        <source>Wypisuje tabelę słów z dziennika dziecka NAZWA (TSV): ile razy każde słowo pokazano i powtórzono, ile sekund było na ekranie, ile pytań „Pokaż mi”, ile od razu dobrze i ile wyborów, stan słowa (nowe, w-nauce, znane, opanowane) i w ilu sesjach dziecko za każdym razem od razu je wskazało. Z --gloski wypisuje zamiast niej ocenione próby według głoski i pozycji w słowie: gloska, pozycja, proby, prawidlowo, deformacja, substytucja, elizja, procent. Kod wyjścia 0: wypisane, 2: nie ma takiego profilu albo złe wywołanie.</source>
        <translation>Prints a table of the words from the log of the child NAME (TSV): how many times each word was shown and repeated, how many seconds it was on screen, how many &quot;Show me&quot; questions, how many were right first time and how many picks, the word&apos;s state (nowe new, w-nauce learning, znane known, opanowane mastered) and in how many sittings the child picked it at once every time. With --gloski it prints instead the scored tries by speech sound and its place in the word: gloska, pozycja, proby, prawidlowo, deformacja, substytucja, elizja, procent. Exit code 0: printed, 2: no such profile or wrong use.</translation>
    </message>
</context>
<context>
    <name>Profil</name>
    <message>
        <source>Imię dziecka nie może być puste.</source>
        <translation>The child&apos;s name cannot be empty.</translation>
    </message>
    <message>
        <source>Imię dziecka może mieć najwyżej 40 znaków.</source>
        <translation>The child&apos;s name can have at most 40 characters.</translation>
    </message>
    <message>
        <source>Imię dziecka nie może być kropką ani dwiema kropkami.</source>
        <translation>The child&apos;s name cannot be a dot or two dots.</translation>
    </message>
    <message>
        <source>Imię dziecka nie może zawierać znaków / \ : * ? &quot; &lt; &gt; | ani znaków sterujących.</source>
        <translation>The child&apos;s name cannot contain the characters / \ : * ? &quot; &lt; &gt; | or control characters.</translation>
    </message>
    <message>
        <source>Tego imienia nie można użyć jako nazwy pliku w systemie Windows.</source>
        <translation>This name cannot be used as a file name on Windows.</translation>
    </message>
    <message>
        <source>Imię dziecka nie może zaczynać się ani kończyć odstępem ani kończyć kropką.</source>
        <translation>The child&apos;s name cannot start or end with a space, or end with a dot.</translation>
    </message>
    <message>
        <source>plik za duży</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>Nie można utworzyć katalogu %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Nie można zapisać profilu %1: %2</source>
        <translation>Cannot save the profile %1: %2</translation>
    </message>
    <message>
        <source>Nie ma profilu „%1”.</source>
        <translation>There is no profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation>The profile &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Nie można przenieść dziennika profilu „%1”.</source>
        <translation>Cannot move the log of the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy pliku profilu „%1”.</source>
        <translation>Cannot rename the file of the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kosz nie przyjął dziennika profilu „%1”; nic nie usunięto.</source>
        <translation>The trash did not take the log of the profile &quot;%1&quot;; nothing was removed.</translation>
    </message>
    <message>
        <source>Kosz nie przyjął profilu „%1”.</source>
        <translation>The trash did not take the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>W katalogu %1 nie ma obrazków (albo nie ma już tego katalogu).
Katalog obrazków dziecka „%2” można zmienić w pracowni Zobrilo.</source>
        <translation>There are no pictures in %1 (or the folder is no longer there).
You can choose another picture folder for “%2” in the Zobrilo workshop.</translation>
    </message>
    <message>
        <source>Imię dziecka nie może zaczynać się kropką.</source>
        <translation>The child&apos;s name cannot begin with a dot.</translation>
    </message>
    <message>
        <source>Imię dziecka nie może zawierać niewidocznych znaków sterujących, formatujących ani końca wiersza.</source>
        <translation>The child&apos;s name cannot contain invisible control or formatting characters, nor line breaks.</translation>
    </message>
    <message>
        <source>zapisuje go właśnie inny program</source>
        <translation>another program is saving it right now</translation>
    </message>
    <message>
        <source>Zestaw słów dziecka „%2” nie ma żadnego obrazka w katalogu %1.
Zestaw słów można zmienić w pracowni Zobrilo.</source>
        <translation>The word set of “%2” holds no picture of %1.
You can change the word set in the Zobrilo workshop.</translation>
    </message>
</context>
<context>
    <name>TDirectoryEdit</name>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Wybierz katalog z obrazkami</source>
        <translation>Choose the picture folder</translation>
    </message>
</context>
<context>
    <name>TFDzieci</name>
    <message>
        <source>Zobrilo - dzieci</source>
        <translation>Zobrilo - children</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Child&apos;s name</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmień imię</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Usuń…</source>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Otwiera przeglądarkę obrazków z ustawieniami dziecka.</source>
        <translation>Opens the picture viewer with this child&apos;s settings.</translation>
    </message>
    <message>
        <source>Pokaż mi</source>
        <translation>Show me</translation>
    </message>
    <message>
        <source>Otwiera grę „Pokaż mi” z ustawieniami dziecka.</source>
        <translation>Opens the “Show me” game with this child&apos;s settings.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Katalog obrazków:</source>
        <translation>Picture folder:</translation>
    </message>
    <message>
        <source>Wybierz…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Otwórz w pracowni</source>
        <translation>Open in the workshop</translation>
    </message>
    <message>
        <source>Przeglądanie</source>
        <translation>Viewing</translation>
    </message>
    <message>
        <source>z głosem</source>
        <translation>with sound</translation>
    </message>
    <message>
        <source>Pokazuj nazwy pod obrazkiem</source>
        <translation>Show the word under the picture</translation>
    </message>
    <message>
        <source>Klawisz wielokrotnego odgrywania („+”)</source>
        <translation>Play-again button (“+”)</translation>
    </message>
    <message>
        <source>Pokaż listę obrazków</source>
        <translation>Show the picture list</translation>
    </message>
    <message>
        <source>Kolejność wyświetlania obrazków</source>
        <translation>Picture order</translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Kolor słowa</source>
        <translation>Word colour</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation>Letter size</translation>
    </message>
    <message>
        <source>małe</source>
        <translation>small</translation>
    </message>
    <message>
        <source>średnie</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>duże</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation>Times New Roman</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>Arial Black</source>
        <translation>Arial Black</translation>
    </message>
    <message>
        <source>Ekran</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Blokada dziecka</source>
        <translation>Child lock</translation>
    </message>
    <message>
        <source>Tylko klawisze i kliknięcia dziecka działają; dorosły wychodzi, przytrzymując Escape przez 3 sekundy.</source>
        <translation>Only the child&apos;s keys and clicks work; an adult leaves by holding Escape for 3 seconds.</translation>
    </message>
    <message>
        <source>Gra „Pokaż mi”</source>
        <translation>“Show me” game</translation>
    </message>
    <message>
        <source>Obrazków naraz:</source>
        <translation>Pictures at a time:</translation>
    </message>
    <message>
        <source>Skanowanie (obrazki podświetlane po kolei)</source>
        <translation>Scanning (the pictures are highlighted in turn)</translation>
    </message>
    <message>
        <source>Krok skanowania:</source>
        <translation>Scanning step:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Dziennik</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Cały okres</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Tabela do CSV…</source>
        <translation>Table to CSV…</translation>
    </message>
    <message>
        <source>Raport PDF…</source>
        <translation>PDF report…</translation>
    </message>
    <message>
        <source>Wykres sesji: obrazki pokazane i rundy „Pokaż mi” dobrze od razu</source>
        <translation>Sessions: pictures shown and “Show me” rounds right at the first try</translation>
    </message>
    <message>
        <source>Początek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Czas trwania</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Obrazki</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Rundy „Pokaż mi”</source>
        <translation>“Show me” rounds</translation>
    </message>
    <message>
        <source>Od razu dobrze</source>
        <translation>Right first time</translation>
    </message>
    <message>
        <source>Katalog obrazków dziecka</source>
        <translation>The child&apos;s picture folder</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Wpisz imię dziecka i kliknij „Dodaj”.</source>
        <translation>Type the child&apos;s name and click “Add”.</translation>
    </message>
    <message>
        <source>Części ustawień z pliku %1 nie dało się odczytać; pokazano w ich miejsce domyślne. Plik zostanie zapisany przy pierwszej zmianie.</source>
        <translation>Some settings in %1 could not be read; the defaults are shown instead. The file will be saved at the first change.</translation>
    </message>
    <message>
        <source>Profil „%1” już jest.</source>
        <translation>There is already a profile called “%1”.</translation>
    </message>
    <message>
        <source>Dodano profil „%1”.</source>
        <translation>Profile “%1” added.</translation>
    </message>
    <message>
        <source>Profil „%1” nazywa się teraz „%2”.</source>
        <translation>Profile “%1” is now called “%2”.</translation>
    </message>
    <message>
        <source>Przenieść profil „%1” razem z jego dziennikiem do kosza?

Można go stamtąd przywrócić.</source>
        <translation>Move the profile “%1” and its log to the trash?

You can restore it from there.</translation>
    </message>
    <message>
        <source>Profil „%1” jest w koszu.</source>
        <translation>Profile “%1” is in the trash.</translation>
    </message>
    <message>
        <source>Uruchomiono „Pokaż mi” dla: %1.</source>
        <translation>“Show me” started for %1.</translation>
    </message>
    <message>
        <source>Uruchomiono Zobrilo dla: %1.</source>
        <translation>Zobrilo started for %1.</translation>
    </message>
    <message>
        <source>Dziennik dziecka „%1” jest pusty. Sesje zapisują się, gdy dziecko ogląda obrazki uruchomione przyciskiem „Uruchom”.</source>
        <translation>The log of “%1” is empty. Sessions are recorded when the child looks at pictures started with the “Start” button.</translation>
    </message>
    <message>
        <source>Sesje: %1; obrazki pokazane: %2; powtórzenia: %3; rundy „Pokaż mi”: %4, od razu dobrze: %5.</source>
        <translation>Sessions: %1; pictures shown: %2; replays: %3; “Show me” rounds: %4, right first time: %5.</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Zapisano tabelę: %1</source>
        <translation>Table saved: %1</translation>
    </message>
    <message>
        <source>Raport PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Zapisano raport: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono programu zobrilo obok pracowni (%1).</source>
        <translation>The zobrilo program was not found next to the workshop (%1).</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić %1: %2</source>
        <translation>Could not start %1: %2</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Pokazania</source>
        <translation>Times shown</translation>
    </message>
    <message>
        <source>Sekundy na ekranie</source>
        <translation>Seconds on screen</translation>
    </message>
    <message>
        <source>Pytania „Pokaż mi”</source>
        <translation>“Show me” questions</translation>
    </message>
    <message>
        <source>Wybory</source>
        <translation>Picks</translation>
    </message>
    <message>
        <source>Dziennik: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Okres: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Sesje: %1 (razem %2 min); obrazki pokazane: %3; powtórzenia: %4; rundy „Pokaż mi”: %5, od razu dobrze: %6.</source>
        <translation>Sessions: %1 (%2 min in all); pictures shown: %3; replays: %4; “Show me” rounds: %5, right first time: %6.</translation>
    </message>
    <message>
        <source>Żadne słowo nie było pokazane w tym okresie.</source>
        <translation>No word was shown in this period.</translation>
    </message>
    <message>
        <source>Pokazano %1 z %2 słów; całą tabelę zapisuje „Tabela do CSV…”.</source>
        <translation>%1 of %2 words shown here; “Table to CSV…” saves the whole table.</translation>
    </message>
    <message>
        <source>Zobrilo, %1</source>
        <translation>Zobrilo, %1</translation>
    </message>
    <message>
        <source>Zobrilo: dziennik – %1</source>
        <translation>Zobrilo: log – %1</translation>
    </message>
    <message>
        <source>Nie można utworzyć raportu PDF %1.</source>
        <translation>Cannot create the PDF report %1.</translation>
    </message>
    <message>
        <source>Początek okresu (%1) jest po jego końcu (%2): zmień jedną z dat.</source>
        <translation>The period&apos;s start (%1) is after its end (%2): change one of the dates.</translation>
    </message>
    <message>
        <source>Zegar komputera cofnął się w czasie sesji; czas sprzed cofnięcia liczy się jako 0 s.</source>
        <translation>The computer&apos;s clock was set back during a session; the time across that step counts as 0 s.</translation>
    </message>
    <message>
        <source>Plik sesji dłuższy niż %1 MiB przeczytano tylko do tej granicy.</source>
        <translation>A session&apos;s file longer than %1 MiB was read only up to that limit.</translation>
    </message>
    <message>
        <source>Głoski do CSV…</source>
        <translation>Sounds to CSV…</translation>
    </message>
    <message>
        <source>Głoski, próby ocenione w:</source>
        <translation>Sounds, tries scored in:</translation>
    </message>
    <message>
        <source>Wykres głosek: odsetek prób prawidłowych każdej głoski w kolejnych sesjach, z progiem 80 %</source>
        <translation>Sounds plot: the share of right tries of each sound in the sittings, with the 80 % threshold</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Głoska</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Pozycja</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Próby</source>
        <translation>Tries</translation>
    </message>
    <message>
        <source>Prawidłowo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Deformacja</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Substytucja</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Elizja</source>
        <translation>Omission</translation>
    </message>
    <message>
        <source>% prawidłowo</source>
        <translation>% right</translation>
    </message>
    <message>
        <source>Opanowana</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>nagłos</source>
        <translation>initial</translation>
    </message>
    <message>
        <source>śródgłos</source>
        <translation>medial</translation>
    </message>
    <message>
        <source>wygłos</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Sesja</source>
        <translation>Sitting</translation>
    </message>
    <message>
        <source>Głoski: %1</source>
        <translation>Sounds: %1</translation>
    </message>
    <message>
        <source>Próby ocenione przez dorosłego. Opanowana: co najmniej %1 % prawidłowo w ostatnich %2 próbach, z co najmniej %3 sesji.</source>
        <translation>Tries scored by the adult. Mastered: at least %1 % right in the last %2 tries, from at least %3 sittings.</translation>
    </message>
    <message>
        <source>Żadna próba nie była oceniona w tym okresie.</source>
        <translation>No try was scored in this period.</translation>
    </message>
    <message>
        <source>Pokazano %1 z %2 wierszy; całą tabelę zapisuje „Głoski do CSV…”.</source>
        <translation>%1 of %2 rows shown here; “Sounds to CSV…” saves the whole table.</translation>
    </message>
    <message>
        <source>całym okresie</source>
        <translation>the whole period</translation>
    </message>
    <message>
        <source>sesji %1</source>
        <translation>the sitting of %1</translation>
    </message>
    <message>
        <source>głoski</source>
        <translation>sounds</translation>
    </message>
    <message>
        <source>Zapisano tabelę głosek: %1</source>
        <translation>Sounds table saved: %1</translation>
    </message>
    <message>
        <source>Wszystkie sesje</source>
        <translation>All sittings</translation>
    </message>
    <message>
        <source>Podpowiedzi:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <source>bez błędów</source>
        <translation>errorless</translation>
    </message>
    <message>
        <source>spróbuj, potem pomoc</source>
        <translation>try, then help</translation>
    </message>
    <message>
        <source>Ocena prób</source>
        <translation>Scoring the tries</translation>
    </message>
    <message>
        <source>Dorosły ocenia wypowiedź dziecka po słowie klawiszem: 1 prawidłowo, 2 deformacja, 3 substytucja, 4 elizja, 0 brak próby.</source>
        <translation>After the word the adult scores the child&apos;s own saying with a key: 1 right, 2 distortion, 3 substitution, 4 omission, 0 no try.</translation>
    </message>
    <message>
        <source>prawidłowo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>deformacja</source>
        <translation>distortion</translation>
    </message>
    <message>
        <source>substytucja</source>
        <translation>substitution</translation>
    </message>
    <message>
        <source>elizja</source>
        <translation>omission</translation>
    </message>
    <message>
        <source>brak próby</source>
        <translation>no try</translation>
    </message>
    <message>
        <source>Próby wybranej sesji</source>
        <translation>The chosen sitting&apos;s tries</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Nagranie</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>▶ Odtwórz</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Odtwórz nagranie próby „%1”</source>
        <translation>Play the recording of the try “%1”</translation>
    </message>
    <message>
        <source>Dotknięcie obrazka powtarza słowo</source>
        <translation>A tap on the picture says its word again</translation>
    </message>
    <message>
        <source>Dotknięcie (kliknięcie) obrazka w przeglądarce mówi jego słowo jeszcze raz, jak przycisk „+”.</source>
        <translation>A tap (click) on the picture in the viewer says its word again, as the “+” button does.</translation>
    </message>
    <message>
        <source>Eksportuj zestaw…</source>
        <translation>Export set…</translation>
    </message>
    <message>
        <source>Zapisuje słowa dziecka z obrazkami, nagraniami i głoskami w jednym pliku .zobrilo.</source>
        <translation>Saves the child&apos;s words with their pictures, recordings and sounds in one .zobrilo file.</translation>
    </message>
    <message>
        <source>Importuj zestaw…</source>
        <translation>Import set…</translation>
    </message>
    <message>
        <source>Dodaje słowa z pliku .zobrilo do wybranego katalogu i może utworzyć z niego profil.</source>
        <translation>Adds the words of a .zobrilo file to a chosen folder and can make a profile from it.</translation>
    </message>
    <message>
        <source>Eksportuj dziennik…</source>
        <translation>Export log…</translation>
    </message>
    <message>
        <source>Zapisuje sesje dziecka (i na życzenie nagrania jego prób) w jednym pliku.</source>
        <translation>Saves the child&apos;s sittings (and, when asked, the recordings of its tries) in one file.</translation>
    </message>
    <message>
        <source>Importuj dziennik…</source>
        <translation>Import log…</translation>
    </message>
    <message>
        <source>Dołącza sesje z pliku dziennika do dziennika dziecka; sesji, które już są, nie zmienia.</source>
        <translation>Adds the sittings of a log file to the child&apos;s log; the sittings already there do not change.</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Importuj zestaw</source>
        <translation>Import set</translation>
    </message>
    <message>
        <source>Imię dziecka, dla którego utworzyć profil z tym zestawem (puste: bez profilu):</source>
        <translation>The name of the child to make a profile with this set for (empty: no profile):</translation>
    </message>
    <message>
        <source>Eksportuj dziennik</source>
        <translation>Export log</translation>
    </message>
    <message>
        <source>Zapisać sesje dziecka „%1” w jednym pliku?</source>
        <translation>Save the sittings of the child &quot;%1&quot; in one file?</translation>
    </message>
    <message>
        <source>z nagraniami</source>
        <translation>with recordings</translation>
    </message>
    <message>
        <source>Zestaw Zobrilo (*.zobrilo)</source>
        <translation>Zobrilo set (*.zobrilo)</translation>
    </message>
    <message>
        <source>Zapisano zestaw: %1</source>
        <translation>Set saved: %1</translation>
    </message>
    <message>
        <source>Zaimportowano zestaw do %1.</source>
        <translation>The set was imported into %1.</translation>
    </message>
    <message>
        <source>%1 dziennik</source>
        <translation>%1 log</translation>
    </message>
    <message>
        <source>Dziennik Zobrilo (*.zip)</source>
        <translation>Zobrilo log (*.zip)</translation>
    </message>
    <message>
        <source>Zapisano dziennik (%1 plików): %2</source>
        <translation>Log saved (%1 files): %2</translation>
    </message>
    <message>
        <source>Dołączono dziennik z %1.</source>
        <translation>The log from %1 was merged.</translation>
    </message>
    <message>
        <source>Wykres nauczonych słów: liczba słów znanych i opanowanych po każdej sesji „Pokaż mi”</source>
        <translation>Learned words plot: the number of known and mastered words after each “Show me” sitting</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Sesje trafione</source>
        <translation>Sittings found</translation>
    </message>
    <message>
        <source>nowe</source>
        <translation>new</translation>
    </message>
    <message>
        <source>w nauce</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>znane</source>
        <translation>known</translation>
    </message>
    <message>
        <source>opanowane</source>
        <translation>mastered</translation>
    </message>
    <message>
        <source>tylko słowa zestawu</source>
        <translation>only the set&apos;s words</translation>
    </message>
    <message>
        <source>Zestaw słów</source>
        <translation>Word set</translation>
    </message>
    <message>
        <source>Dziecko ogląda:</source>
        <translation>The child sees:</translation>
    </message>
    <message>
        <source>cały katalog</source>
        <translation>the whole folder</translation>
    </message>
    <message>
        <source>wybrane kategorie</source>
        <translation>chosen categories</translation>
    </message>
    <message>
        <source>wybrane słowa</source>
        <translation>chosen words</translation>
    </message>
    <message>
        <source>słowa według filtra</source>
        <translation>words by a filter</translation>
    </message>
    <message>
        <source>Wszystkie obrazki katalogu i jego kategorii.</source>
        <translation>Every picture of the folder and of its categories.</translation>
    </message>
    <message>
        <source>Kategorie zestawu</source>
        <translation>Categories of the set</translation>
    </message>
    <message>
        <source>Słowa zestawu</source>
        <translation>Words of the set</translation>
    </message>
    <message>
        <source>Kategoria:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Słowo zawiera:</source>
        <translation>Word contains:</translation>
    </message>
    <message>
        <source>Głoska:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>w miejscu:</source>
        <translation>in position:</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message numerus="yes">
        <source>%n słów</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message>
        <source>Nagrywanie prób</source>
        <translation>Record the tries</translation>
    </message>
    <message>
        <source>Po słowie do 4 sekund głosu dziecka z mikrofonu trafia do jego dziennika na tym komputerze; nagrania znikają z profilem.</source>
        <translation>After the word, up to 4 seconds of the child&apos;s voice from the microphone go into the child&apos;s log on this computer; the recordings go with the profile.</translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Zobrilo</source>
        <translation>Zobrilo</translation>
    </message>
    <message>
        <source>Liczba obrazków : </source>
        <translation>Pictures : </translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>o programie</source>
        <translation>about</translation>
    </message>
    <message>
        <source>Zobrilo - liczba obrazków w katalogu  </source>
        <translation>Zobrilo - pictures in the folder  </translation>
    </message>
    <message>
        <source>Następny obrazek</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Poprzedni obrazek</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Powtórz słowo</source>
        <translation>Say the word again</translation>
    </message>
    <message>
        <source>Lista obrazków</source>
        <translation>Picture list</translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>O Programie ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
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
        <translation>                          ADDING TO AND CHANGING THE PROGRAM&apos;S PICTURES

The pictures live in the ZASOBY folder, inside the folder of the program.

They come in pairs: a picture and a sound recording.

The two files of a pair should have the same name and differ only in their extension.

Example: the pair &apos;Tree&apos;
the picture file: tree.jpg
the sound file: tree.wav

This way, when the program comes to a file called &apos;tree.jpg&apos;,
it can find and play the sound that belongs to that picture - &apos;tree.wav&apos;

Keep to this rule and you can easily add pictures of your own.


EXAMPLE: WE WANT TO ADD A PHOTO OF MUMMY

1. Take a photo of her with a digital camera, a mobile phone, a webcam and so on...
2. Put the photo in the ZASOBY folder and name it &apos;mummy.jpg&apos;
3. With a microphone and a recording tool
(for example the free program Audacity, or a voice recorder in your web browser)
record the word &quot;mummy&quot; and save it as a wav file (not mp3), that is as &quot;mummy.wav&quot;
4. Put &apos;mummy.wav&apos; in the ZASOBY folder

That makes the pair &apos;mummy.jpg / mummy.wav&apos;.
When the program comes to the picture &apos;mummy.jpg&apos;, it will find and play &apos;mummy.wav&apos;

You can build a collection of your own with even hundreds of photos: family, friends,
everyday things, animals and so on.

The program reads only JPG and wav files (it does not work with other formats such as BMP or mp3)

Happy learning and have fun,
the makers of Zobrilo</translation>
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
        <translation>Zobrilo

The program was made to help a small child learn: for looking at pictures and listening to words together.

It shows the pictures of the ZASOBY folder one after another, puts the word under each one and plays its recording.
The child looks at the picture and hears its name, learns to understand it and, in time, to read it too.

How to add pictures and recordings of your own is described below and on the program&apos;s website.

The pictures that come with the program are 30 picture–recording pairs made specially for Zobrilo
from freely licensed material: the pictures are drawn from the colour emoji of the Noto Color Emoji font,
and the words are spoken by the espeak-ng speech synthesizer. They infringe nobody&apos;s copyright.

When you add photos and recordings of your own, respect the copyright of the people who made them:
it is best to use your own photos and recordings, or material whose licence allows it.
The same goes for passing on to others a collection that you made yourself
or received from someone else.

The licence terms of the program and of its pictures are on the program&apos;s website (the link below the text).
</translation>
    </message>
    <message>
        <source>strona programu</source>
        <translation>program&apos;s website</translation>
    </message>
    <message>
        <source>Logo Zobrilo</source>
        <translation>Zobrilo logo</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Rozbudowa bazy obrazków</source>
        <translation>Adding your own pictures</translation>
    </message>
    <message>
        <source>Zobrilo - wersja 1.1 - rozwijanie mowy biernej; nauka czytania.</source>
        <translation>Zobrilo - version 1.1 - building word understanding; learning to read.</translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>Zobrilo - ustawienia programu</source>
        <translation>Zobrilo - settings</translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Pokazuj nazwy pod obrazkiem</source>
        <translation>Show words under pictures</translation>
    </message>
    <message>
        <source>z Głosem</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Kolejność wyświetlania obrazków</source>
        <translation>Order of the pictures</translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation>A to Z</translation>
    </message>
    <message>
        <source>Klawisz wielokrotnego odgrywania</source>
        <translation>Button to hear the word again</translation>
    </message>
    <message>
        <source>Pokaż listę obrazków</source>
        <translation>Show the picture list</translation>
    </message>
    <message>
        <source>Wczytaj dźwięk i obrazki z dysku:</source>
        <translation>Pictures and sounds folder:</translation>
    </message>
    <message>
        <source>Kolor prezentowanego słowa</source>
        <translation>Colour of the word</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Zielony        </source>
        <translation>Green        </translation>
    </message>
    <message>
        <source>Czerwony    </source>
        <translation>Red    </translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation>Letter size</translation>
    </message>
    <message>
        <source>małe</source>
        <translation>small</translation>
    </message>
    <message>
        <source>średnie</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>duże</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !</source>
        <translation>There are no JPG pictures in the chosen folder. Please choose another folder!</translation>
    </message>
    <message>
        <source>Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie został prawidłowo rozpakowany. Rozpakuj program do osobnego katalogu! Program kończy pracę.</source>
        <translation>The Zasoby folder cannot be opened. The program was probably not unpacked properly. Unpack the program into a folder of its own! The program will now close.</translation>
    </message>
</context>
<context>
    <name>TFPokazMi</name>
    <message>
        <source>Za mało obrazków do zabawy: potrzebne są co najmniej dwa obrazki z nagraniami.</source>
        <translation>Not enough pictures to play: at least two pictures with recordings are needed.</translation>
    </message>
    <message>
        <source>Zobrilo - pokaż mi</source>
        <translation>Zobrilo - show me</translation>
    </message>
    <message>
        <source>Obrazek %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Powtórz słowo</source>
        <translation>Say the word again</translation>
    </message>
    <message>
        <source>Za mało obrazków do zabawy w zestawie słów dziecka: potrzebne są co najmniej dwa obrazki z nagraniami.
Zestaw słów można zmienić w pracowni Zobrilo.</source>
        <translation>Too few pictures in the child&apos;s word set to play: at least two pictures with recordings are needed.
You can change the word set in the Zobrilo workshop.</translation>
    </message>
</context>
<context>
    <name>TFPracownia</name>
    <message>
        <source>Zobrilo - pracownia</source>
        <translation>Zobrilo - workshop</translation>
    </message>
    <message>
        <source>Otwórz katalog…</source>
        <translation>Open folder…</translation>
    </message>
    <message>
        <source>Raport parowania</source>
        <translation>Pairing report</translation>
    </message>
    <message>
        <source>Popraw</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Popraw wszystkie</source>
        <translation>Fix all</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zmień słowo…</source>
        <translation>Change word…</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nowe słowo:</source>
        <translation>New word:</translation>
    </message>
    <message>
        <source>Katalog obrazków</source>
        <translation>Picture folder</translation>
    </message>
    <message>
        <source>Nie da się odczytać katalogu: %1</source>
        <translation>Cannot read the folder: %1</translation>
    </message>
    <message numerus="yes">
        <source>Wszystko w porządku: %n słów, każde z obrazkiem i nagraniem.</source>
        <translation>
            <numerusform>All fine: %n word, with its picture and recording.</numerusform>
            <numerusform>All fine: %n words, each with its picture and recording.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n słów. Sprawdzanie plików…</source>
        <translation>
            <numerusform>%n word. Checking files…</numerusform>
            <numerusform>%n words. Checking files…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n słów</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uwag</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
    <message>
        <source> Sprawdzanie plików…</source>
        <translation> Checking files…</translation>
    </message>
    <message numerus="yes">
        <source>… i jeszcze %n</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz uwagę z raportu.</source>
        <translation>Choose a finding in the report.</translation>
    </message>
    <message>
        <source>Poprawka zrobi to:</source>
        <translation>The fix will do this:</translation>
    </message>
    <message>
        <source>Żadnej z uwag nie da się poprawić samoczynnie.</source>
        <translation>None of the findings can be fixed automatically.</translation>
    </message>
    <message>
        <source>Poprawki zrobią to:</source>
        <translation>The fixes will do this:</translation>
    </message>
    <message>
        <source>Przenieść słowo „%1” do kosza (%2)?</source>
        <translation>Move the word &quot;%1&quot; to the trash (%2)?</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Dzieci</source>
        <translation>&amp;Children</translation>
    </message>
    <message>
        <source>&amp;Profile i dzienniki…</source>
        <translation>&amp;Profiles and logs…</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>the files of a finding – its sentence</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Tego słowa już nie ma w katalogu.</source>
        <translation>This word is no longer in the folder.</translation>
    </message>
    <message>
        <source>Pokaż słowa z głoską:</source>
        <translation>Show words with the sound:</translation>
    </message>
    <message>
        <source>Głoska</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>w miejscu:</source>
        <translation>in position:</translation>
    </message>
    <message>
        <source>Miejsce głoski w słowie</source>
        <translation>Position of the sound in the word</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message>
        <source>w kategorii:</source>
        <translation>in category:</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
</context>
<context>
    <name>TKomunikatBlokady</name>
    <message>
        <source>Blokada włączona</source>
        <translation>Child lock on</translation>
    </message>
    <message>
        <source>Blokada wyłączona</source>
        <translation>Child lock off</translation>
    </message>
</context>
<context>
    <name>TModelSlow</name>
    <message>
        <source>brak</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>
nazwa nie w UTF-8</source>
        <translation>
name not in UTF-8</translation>
    </message>
    <message>
        <source>Odtwórz nagranie</source>
        <translation>Play the recording</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Plik obrazka</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Nagranie</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Tego słowa już nie ma w katalogu.</source>
        <translation>This word is no longer in the folder.</translation>
    </message>
    <message>
        <source>Głoski można poprawić tylko słowu z obrazkiem o nazwie w UTF-8.</source>
        <translation>Sounds can be corrected only for a word with a picture whose name is in UTF-8.</translation>
    </message>
    <message>
        <source>Nie rozumiem „%1”. Zapisz głoski tak: „sz-naglos k-wyglos”; głoski: %2; miejsca: naglos, srodglos, wyglos.</source>
        <translation>&quot;%1&quot; is not understood. Write the sounds like this: &quot;sz-naglos k-wyglos&quot;; sounds: %2; positions: naglos (initial), srodglos (medial), wyglos (final).</translation>
    </message>
    <message>
        <source>Głoski poprawione ręcznie (plik „%1” w katalogu obrazków).</source>
        <translation>Sounds corrected by hand (the file &quot;%1&quot; in the picture folder).</translation>
    </message>
    <message>
        <source>Głoski wyliczone z pisowni słowa. Dwukrotne kliknięcie lub F2 pozwala je poprawić, np. „sz-naglos k-wyglos”.</source>
        <translation>Sounds worked out from the word&apos;s spelling. Double-click or press F2 to correct them, e.g. &quot;sz-naglos k-wyglos&quot;.</translation>
    </message>
    <message>
        <source>Głoski</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Sesje „Pokaż mi”, w których dziecko za każdym razem od razu wskazało ten obrazek.</source>
        <translation>“Show me” sittings in which the child picked this picture at once every time.</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Stan: %1</source>
        <translation>State: %1</translation>
    </message>
    <message>
        <source>Sesje trafione</source>
        <translation>Sittings found</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
</context>
<context>
    <name>TNagrywanie</name>
    <message>
        <source>Nagrywanie już trwa.</source>
        <translation>A recording is already running.</translation>
    </message>
    <message>
        <source>Nic nie nagrano</source>
        <translation>Nothing was recorded</translation>
    </message>
    <message>
        <source>Mikrofon zniknął w trakcie nagrania. Nic nie zapisano.</source>
        <translation>The microphone went away during the recording. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>TOcenaProb</name>
    <message>
        <source>prawidłowo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>deformacja</source>
        <translation>distortion</translation>
    </message>
    <message>
        <source>substytucja</source>
        <translation>substitution</translation>
    </message>
    <message>
        <source>elizja</source>
        <translation>omission</translation>
    </message>
    <message>
        <source>brak próby</source>
        <translation>no try</translation>
    </message>
    <message>
        <source>Ocena próby</source>
        <translation>Score of the try</translation>
    </message>
    <message>
        <source>Ocena próby: %1</source>
        <translation>Score of the try: %1</translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation>✓ %1</translation>
    </message>
</context>
<context>
    <name>TPanelNagran</name>
    <message>
        <source>Nagrania i zdjęcia</source>
        <translation>Recordings and photos</translation>
    </message>
    <message>
        <source>Nagraj</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Nagraj słowo zaznaczonego obrazka (R); R albo spacja zatrzymuje</source>
        <translation>Record the selected picture&apos;s word (R); R or Space stops</translation>
    </message>
    <message>
        <source>Poziom nagrania</source>
        <translation>Recording level</translation>
    </message>
    <message>
        <source>Odsłuchaj</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Dodaj zdjęcia…</source>
        <translation>Add photos…</translation>
    </message>
    <message>
        <source>Słowo dla „%1”:</source>
        <translation>Word for &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Plik „%1” już istnieje.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Inne słowo</source>
        <translation>Another word</translation>
    </message>
    <message>
        <source>Pomiń</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Dodano „%1”.</source>
        <translation>Added &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nagraj teraz</source>
        <translation>Record now</translation>
    </message>
    <message>
        <source>Później</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Dodaj zdjęcia</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Zdjęcia (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Zaznacz słowo do nagrania.</source>
        <translation>Select a word to record.</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Nagrywanie „%1”…</source>
        <translation>Recording &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Nagrano „%1”.</source>
        <translation>Recorded &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cofnięto nagranie „%1”.</source>
        <translation>The recording of &quot;%1&quot; was undone.</translation>
    </message>
    <message>
        <source>Dodano: %1.</source>
        <translation>Added: %1.</translation>
    </message>
    <message>
        <source>Nagrywam „%1” – zastąpi dotychczasowe nagranie</source>
        <translation>Recording &quot;%1&quot; – it will replace the existing recording</translation>
    </message>
    <message>
        <source>Nagrywam „%1”</source>
        <translation>Recording &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Zaznacz słowo w tabeli</source>
        <translation>Select a word in the table</translation>
    </message>
    <message>
        <source>Słowo „%1” – ma nagranie, nowe je zastąpi</source>
        <translation>Word &quot;%1&quot; – has a recording, a new one will replace it</translation>
    </message>
    <message>
        <source>Słowo „%1” – bez nagrania</source>
        <translation>Word &quot;%1&quot; – no recording yet</translation>
    </message>
    <message>
        <source>Najpierw zatrzymaj nagrywanie „%1”.</source>
        <translation>First stop recording &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPierscien</name>
    <message>
        <source>Wyjście z blokady</source>
        <translation>Leaving the child lock</translation>
    </message>
</context>
<context>
    <name>TPrzytrzymanie</name>
    <message>
        <source>Trzymaj Escape, aby wyjść z blokady</source>
        <translation>Hold Escape to leave the child lock</translation>
    </message>
</context>
<context>
    <name>TWejscieDzwieku</name>
    <message>
        <source>Nie znaleziono mikrofonu.</source>
        <translation>No microphone was found.</translation>
    </message>
</context>
<context>
    <name>TWykresSesji</name>
    <message>
        <source>Brak sesji w wybranym okresie.</source>
        <translation>No sessions in the chosen period.</translation>
    </message>
    <message>
        <source>obrazki pokazane w sesji</source>
        <translation>pictures shown in the session</translation>
    </message>
    <message>
        <source>obrazki pokazane w sesjach dnia (jedna na drugiej)</source>
        <translation>pictures shown in the day&apos;s sessions (stacked)</translation>
    </message>
    <message>
        <source>„Pokaż mi”: rundy dobrze od razu (%); przy punkcie liczba rund</source>
        <translation>“Show me”: rounds right first time (%); the number of rounds by each point</translation>
    </message>
    <message>
        <source>Brak ocenionych prób w wybranym okresie.</source>
        <translation>No scored tries in the chosen period.</translation>
    </message>
    <message>
        <source>%1 %: próg opanowania</source>
        <translation>%1 %: mastery threshold</translation>
    </message>
    <message>
        <source>Brak sesji „Pokaż mi” w wybranym okresie.</source>
        <translation>No “Show me” sittings in the chosen period.</translation>
    </message>
    <message>
        <source>słowa znane</source>
        <translation>known words</translation>
    </message>
    <message>
        <source>słowa opanowane</source>
        <translation>mastered words</translation>
    </message>
    <message>
        <source>Po ostatniej sesji (%1): słowa znane %2, opanowane %3.</source>
        <translation>After the last sitting (%1): %2 known words, %3 mastered.</translation>
    </message>
</context>
</TS>
