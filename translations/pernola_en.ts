<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ansage</name>
    <message>
        <source>Noch 1 Stein.</source>
        <translation>1 peg left.</translation>
    </message>
    <message>
        <source>Noch %1 Steine.</source>
        <translation>%1 pegs left.</translation>
    </message>
    <message>
        <source>Sprung von Loch %1 nach Loch %2, der Stein auf Loch %3 ist vom Brett.</source>
        <translation>Jump from hole %1 to hole %2; the peg on hole %3 is off the board.</translation>
    </message>
    <message>
        <source>Kein Sprung mehr möglich.</source>
        <translation>No jump left.</translation>
    </message>
    <message>
        <source>Stein von Loch %1 genommen.</source>
        <translation>Peg taken from hole %1.</translation>
    </message>
    <message>
        <source>Stein auf Loch %1 ausgewählt.</source>
        <translation>Peg on hole %1 selected.</translation>
    </message>
    <message>
        <source>Auswahl auf Loch %1 aufgehoben.</source>
        <translation>Peg on hole %1 no longer selected.</translation>
    </message>
    <message>
        <source>Von Loch %1 führt kein Sprung nach Loch %2.</source>
        <translation>No jump leads from hole %1 to hole %2.</translation>
    </message>
    <message>
        <source>Loch %1 ist leer.</source>
        <translation>Hole %1 is empty.</translation>
    </message>
    <message>
        <source>Es gibt keinen Sprung zum Zurücknehmen.</source>
        <translation>There is no jump to undo.</translation>
    </message>
    <message>
        <source>Zurückgenommen: Sprung von Loch %1 nach Loch %2, der Stein auf Loch %3 ist wieder da.</source>
        <translation>Undone: jump from hole %1 to hole %2; the peg on hole %3 is back.</translation>
    </message>
    <message>
        <source>Wiederholt:</source>
        <translation>Redone:</translation>
    </message>
    <message>
        <source>Tipp:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>keine Lösung mehr.</source>
        <translation>no solution left.</translation>
    </message>
    <message>
        <source>Bestenfalls bleiben %1 Steine übrig.</source>
        <translation>At best %1 pegs remain.</translation>
    </message>
    <message>
        <source>Sprung von Loch %1 über Loch %2 nach Loch %3. Der Stein auf Loch %1 ist ausgewählt, H springt.</source>
        <translation>Jump from hole %1 over hole %2 to hole %3. The peg on hole %1 is selected; H jumps.</translation>
    </message>
    <message>
        <source>Tipp: zuerst den Stein auf Loch %1 nehmen, H nimmt ihn.</source>
        <translation>Hint: take the peg on hole %1 first; H takes it.</translation>
    </message>
</context>
<context>
    <name>Fortschritt</name>
    <message>
        <source>Die Statistik in „%1“ ist schreibgeschützt und lässt sich nicht lesen.<byte value="xd"/><byte value="xd"/>Pernola zählt bis zum Ende des Programms ohne sie und lässt die Datei, wie sie ist.</source>
        <translation>The statistics in “%1” are write-protected and cannot be read.<byte value="xd"/><byte value="xd"/>Pernola counts without them until you quit, and leaves the file as it is.</translation>
    </message>
    <message>
        <source>Die Statistik in „%1“ stammt von einer neueren Version von Pernola.<byte value="xd"/><byte value="xd"/>Diese Version beginnt eine eigene Statistik und bewahrt die Datei als „%2“ auf.</source>
        <translation>The statistics in “%1” come from a newer version of Pernola.<byte value="xd"/><byte value="xd"/>This version starts statistics of its own and keeps the file as “%2”.</translation>
    </message>
    <message>
        <source>Die Statistik in „%1“ lässt sich nicht lesen: Die Datei ist beschädigt oder stammt nicht von Pernola.<byte value="xd"/><byte value="xd"/>Die Statistik beginnt neu; die alte Datei wird als „%2“ aufbewahrt.</source>
        <translation>The statistics in “%1” cannot be read: the file is damaged or does not come from Pernola.<byte value="xd"/><byte value="xd"/>The statistics start afresh; the old file is kept as “%2”.</translation>
    </message>
    <message>
        <source>Es gibt kein gespeichertes Spiel mehr.</source>
        <translation>There is no saved game any more.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel in „%1“ lässt sich nicht lesen.</source>
        <translation>The saved game in “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel in „%1“ lässt sich nicht lesen und liegt nun als „%2“ daneben.</source>
        <translation>The saved game in “%1” cannot be read; it has been put aside as “%2”.</translation>
    </message>
    <message>
        <source>Die Statistik konnte nicht in „%1“ gespeichert werden.</source>
        <translation>The statistics could not be saved in “%1”.</translation>
    </message>
    <message>
        <source>Das Spiel konnte nicht in „%1“ für später gespeichert werden.</source>
        <translation>The game could not be saved for later in “%1”.</translation>
    </message>
</context>
<context>
    <name>Klang</name>
    <message>
        <source>Datei %1<byte value="xd"/><byte value="xd"/>konnte nicht gefunden werden.</source>
        <translation>The file %1<byte value="xd"/><byte value="xd"/>could not be found.</translation>
    </message>
    <message>
        <source>Für die Musik fehlt die SoundFont aus dem Debian-Paket timgm6mb-soundfont.</source>
        <translation>The music needs the SoundFont of the Debian package timgm6mb-soundfont, which is missing.</translation>
    </message>
    <message>
        <source>Die SoundFont %1 für die Musik ist beschädigt; eine intakte liefert das Debian-Paket timgm6mb-soundfont.</source>
        <translation>The SoundFont %1 for the music is damaged; the Debian package timgm6mb-soundfont provides an intact one.</translation>
    </message>
</context>
<context>
    <name>pernola::Befehlszeile</name>
    <message>
        <source>Aufruf: pernola [Option]
Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und
einer Bestenliste.

</source>
        <translation>Usage: pernola [option]
Pernola, peg solitaire on four boards, with forty tasks and
a high-score list.

</translation>
    </message>
    <message>
        <source>Optionen:
  -h, --help      zeigt diese Hilfe und beendet das Programm
  -v, --version   zeigt die Versionsnummer und beendet das Programm
</source>
        <translation>Options:
  -h, --help      show this help and exit
  -v, --version   show the version number and exit
</translation>
    </message>
    <message>
        <source>  --language de   deutsche Texte, auch auf einem anderssprachigen System
  --language en   englische Texte
</source>
        <translation>  --language de   German texts (Deutsch)
  --language en   English texts, also on a system in another language
</translation>
    </message>
    <message>
        <source>Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.

</source>
        <translation>Pernola also understands the usual options of Qt, such as -platform.

</translation>
    </message>
    <message>
        <source>Dateien:
  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,
  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.
  Sonst liest es sie aus dem Ordner share/pernola seiner Installation
  und hält die Bestenliste im Datenordner des Benutzers
  (~/.local/share/Pernola).
</source>
        <translation>Files:
  When the game&apos;s sound and help files lie in the working directory,
  Pernola reads them there and keeps its high-score list PERNOLA.DAT
  there as well. Otherwise it reads them from the folder share/pernola
  of its installation and keeps the high-score list in the user&apos;s data
  folder (~/.local/share/Pernola).
</translation>
    </message>
    <message>
        <source>
Umgebung:
  PERNOLA_LANGUAGE=de oder en wirkt wie --language. Ohne beides
  spricht Pernola Deutsch auf einem deutschsprachigen System und in
  der Locale C (POSIX), sonst Englisch.
</source>
        <translation>
Environment:
  PERNOLA_LANGUAGE=de or en acts like --language. Without either,
  Pernola speaks German on a German-language system and in the C
  (POSIX) locale, and English everywhere else.
</translation>
    </message>
    <message>
        <source>pernola: unbekannte Option „%1“</source>
        <translation>pernola: unknown option “%1”</translation>
    </message>
    <message>
        <source>pernola: unerwartetes Argument „%1“</source>
        <translation>pernola: unexpected argument “%1”</translation>
    </message>
    <message>
        <source>pernola: unbekannte Sprache „%1“ (de oder en)</source>
        <translation>pernola: unknown language “%1” (de or en)</translation>
    </message>
    <message>
        <source>„pernola --help“ zeigt, was Pernola versteht.</source>
        <translation>“pernola --help” shows what Pernola understands.</translation>
    </message>
    <message>
        <source>pernola: nach „%1“ fehlt die Sprache (de oder en)</source>
        <translation>pernola: “%1” needs a language (de or en)</translation>
    </message>
</context>
<context>
    <name>pernola::Hilfefenster</name>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ konnte nicht gelesen werden.</source>
        <translation>The help file “%1” could not be read.</translation>
    </message>
    <message>
        <source>Pernola - Hilfe</source>
        <translation>Pernola - Help</translation>
    </message>
</context>
<context>
    <name>pernola::Meldungsfenster</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pernola::TAuswahl</name>
    <message>
        <source>Kreuz</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>octagon</translation>
    </message>
    <message>
        <source>Quadrat ohne Ecken</source>
        <translation>square without corners</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>square</translation>
    </message>
    <message>
        <source>%1 mit %2 Löchern</source>
        <translation>%1 with %2 holes</translation>
    </message>
    <message>
        <source>Spielfeldlayout wählen</source>
        <translation>Choose the board</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spielfeldlayouts</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Spielfeldlayout %1: %2</source>
        <translation>Board %1: %2</translation>
    </message>
</context>
<context>
    <name>pernola::TBestenListeForm</name>
    <message>
        <source>Hier sind die Besten</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>Name für die Bestenliste</source>
        <translation>Name for the high-score list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Bestenliste kann nicht gespeichert werden,<byte value="xd"/><byte value="xd"/>da das Programm von CDRom gestartet wurde.</source>
        <translation>The high-score list cannot be saved,<byte value="xd"/><byte value="xd"/>because the program was started from a CD-ROM.</translation>
    </message>
    <message>
        <source>Bestenliste konnte nicht gespeichert werden.<byte value="xd"/>Es ist ein E/A - Fehler aufgetreten.</source>
        <translation>The high-score list could not be saved.<byte value="xd"/>An input/output error occurred.</translation>
    </message>
    <message>
        <source>Das reicht leider nicht für einen Eintrag <byte value="xd"/><byte value="xd"/>in der Bestenliste.</source>
        <translation>Sorry, that is not enough<byte value="xd"/><byte value="xd"/>for an entry in the high-score list.</translation>
    </message>
    <message>
        <source>Form %1, %2:</source>
        <translation>Board %1, %2:</translation>
    </message>
    <message>
        <source>Ihr Eintrag</source>
        <translation>Your entry</translation>
    </message>
    <message>
        <source>noch kein Eintrag.</source>
        <translation>no entry yet.</translation>
    </message>
    <message>
        <source>%1, %2, %3 Sekunden.</source>
        <translation>%1, %2, %3 seconds.</translation>
    </message>
    <message>
        <source>ohne Namen</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Neuer Eintrag für %1: %2 in %3 Sekunden. Geben Sie Ihren Namen ein, höchstens %4 Zeichen, und bestätigen Sie mit der Eingabetaste.</source>
        <translation>New entry for the %1: %2 in %3 seconds. Type your name, at most %4 characters, and press Enter.</translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBox</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© Pernola-Entwickler</source>
        <translation>© The Pernola developers</translation>
    </message>
    <message>
        <source>Tel. 0000 000000</source>
        <translation>Phone 0000 000000</translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBoxDlg</name>
    <message>
        <source>Version : %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 - Info über ...</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>pernola::TMainform</name>
    <message>
        <source>Verbleibende Steine :</source>
        <translation>Pegs on the board:</translation>
    </message>
    <message>
        <source>Zeit :              Sekunden</source>
        <translation>Time:            seconds</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Zurücknehmen</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Besten&amp;liste</source>
        <translation>High &amp;scores</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Spiel&amp;feldlayout wählen</source>
        <translation>Choose &amp;board</translation>
    </message>
    <message>
        <source>&amp;Ton an</source>
        <translation>So&amp;und on</translation>
    </message>
    <message>
        <source>&amp;Musik an</source>
        <translation>&amp;Music on</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Eine der folgenden Systemanforderungen ist nicht erfüllt.<byte value="xd"/><byte value="xd"/>- Bildschirmauflösung mindestens 800x600 Pixel<byte value="xd"/>- Farbtiefe mindestens 16bit (Hi-Color)<byte value="xd"/><byte value="xd"/>Bitte Einstellungen berichtigen und Programm neu starten.</source>
        <translation>One of the following system requirements is not met.<byte value="xd"/><byte value="xd"/>- a screen resolution of at least 800x600 pixels<byte value="xd"/>- a colour depth of at least 16 bits (high colour)<byte value="xd"/><byte value="xd"/>Please correct the settings and start the program again.</translation>
    </message>
    <message>
        <source>Das war die richtige Lösung.<byte value="xd"/><byte value="xd"/>Wie wäre es jetzt mit einer anderen Aufgabe ?</source>
        <translation>That was the right solution.<byte value="xd"/><byte value="xd"/>How about another task now?</translation>
    </message>
    <message>
        <source>Das war der letzter Zug !<byte value="xd"/><byte value="xd"/>Die Aufgabe wurde dieses mal nicht gelöst.</source>
        <translation>That was the last move!<byte value="xd"/><byte value="xd"/>The task was not solved this time.</translation>
    </message>
    <message>
        <source>Für dieses Brett ließ sich nicht schnell genug ein passendes erstes Loch berechnen.</source>
        <translation>A good first hole for this board could not be worked out quickly enough.</translation>
    </message>
    <message>
        <source>Es ist nur noch ein Stein übrig: mehr gibt es nicht zu tun.</source>
        <translation>Only one peg is left: there is nothing more to do.</translation>
    </message>
    <message>
        <source>Es ist kein Sprung mehr möglich.</source>
        <translation>No jump is possible any more.</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>At best %1 pegs remain. The marked jump leads there.</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell genug berechnen.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>At least %1 pegs remain; exactly how many could not be worked out quickly enough.</translation>
    </message>
    <message>
        <source>Diese Stellung ist für einen schnellen Tipp zu schwierig.<byte value="xd"/><byte value="xd"/>Ob noch ein einzelner Stein erreichbar ist, ließ sich nicht rechtzeitig klären.</source>
        <translation>This position is too hard for a quick hint.<byte value="xd"/><byte value="xd"/>Whether a single peg can still be reached could not be settled in time.</translation>
    </message>
    <message>
        <source>1 Stein</source>
        <translation>1 peg</translation>
    </message>
    <message>
        <source>%1 Steine</source>
        <translation>%1 pegs</translation>
    </message>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>peg</translation>
    </message>
    <message>
        <source>Loch %1: %2</source>
        <translation>Hole %1: %2</translation>
    </message>
    <message>
        <source>Freier Start</source>
        <translation>Free start</translation>
    </message>
    <message>
        <source>Zufallsstart</source>
        <translation>Random start</translation>
    </message>
    <message>
        <source>Zurücknehmen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Spielfeld %1, %2</source>
        <translation>Board: %1, %2</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Spielauswahl</source>
        <translation>Game choice</translation>
    </message>
    <message>
        <source>Neues Spiel, das erste Loch wählen Sie selbst</source>
        <translation>New game, you empty the first hole yourself</translation>
    </message>
    <message>
        <source>Neues Spiel, ein zufällig gewähltes Loch ist leer</source>
        <translation>New game, a hole chosen at random is empty</translation>
    </message>
    <message>
        <source>Nimmt den letzten Sprung zurück</source>
        <translation>Takes back the last jump</translation>
    </message>
    <message>
        <source>Neues Spiel, %1 auf dem Brett</source>
        <translation>New game, %1 on the board</translation>
    </message>
    <message>
        <source>Verbleibende Steine</source>
        <translation>Pegs on the board</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Letztes Spiel &amp;fortsetzen</source>
        <translation>Resume &amp;last game</translation>
    </message>
    <message>
        <source>&amp;Statistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>Tipps &amp;vorausberechnen</source>
        <translation>Work out hints in &amp;advance</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Mit dem markierten Sprung bleiben sicher höchstens %1 Steine übrig; ob es weniger sein können, prüfe ich weiter.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>With the marked jump, at most %1 pegs are sure to remain; I am still checking whether it can be fewer.</translation>
    </message>
    <message>
        <source>Noch nicht entschieden. Mit diesem Zug sind sicher noch %1 Steine erreichbar; ob es einer sein kann, prüfe ich weiter.</source>
        <translation>Not decided yet. With this move you can surely still get down to %1 pegs; I am still checking whether one is possible.</translation>
    </message>
    <message>
        <source>Noch nicht entschieden. Mit diesem Zug sind sicher noch %1 Steine erreichbar; ob es einer sein kann, ließ sich nicht rechtzeitig klären.</source>
        <translation>Not decided yet. With this move you can surely still get down to %1 pegs; whether one is possible could not be settled in time.</translation>
    </message>
    <message>
        <source>Tippmarke</source>
        <translation>Hint mark</translation>
    </message>
    <message>
        <source>Tippmarke: Sprungziel Loch %1</source>
        <translation>Hint mark: jump to hole %1</translation>
    </message>
    <message>
        <source>Tippmarke: zuerst den Stein auf Loch %1 nehmen</source>
        <translation>Hint mark: take the peg on hole %1 first</translation>
    </message>
    <message>
        <source>, schon gelöst</source>
        <translation>, already solved</translation>
    </message>
    <message>
        <source>Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.</source>
        <translation>At best %1 pegs remain. The marked jump leads there.</translation>
    </message>
    <message>
        <source>Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell genug berechnen.</source>
        <translation>At least %1 pegs remain; exactly how many could not be worked out quickly enough.</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Wie viele Steine bestenfalls übrig bleiben, prüfe ich weiter.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>I am still working out how few pegs can be left at best.</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>1&amp;50 %</source>
        <translation>1&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>Für die neue Ansicht startet Pernola neu und setzt das laufende Spiel danach gleich fort.</source>
        <translation>Pernola restarts for the new view and then carries straight on with the game in progress.</translation>
    </message>
    <message>
        <source>&amp;Neu starten</source>
        <translation>&amp;Restart</translation>
    </message>
</context>
<context>
    <name>pernola::TStatistikForm</name>
    <message>
        <source>Spielfeld %1 mit %2 Löchern</source>
        <translation>Board %1 with %2 holes</translation>
    </message>
    <message>
        <source>1 Stein</source>
        <translation>1 peg</translation>
    </message>
    <message>
        <source>%1 Steine</source>
        <translation>%1 pegs</translation>
    </message>
    <message>
        <source>unlösbar</source>
        <translation>no par</translation>
    </message>
    <message>
        <source>Par %1%2</source>
        <translation>Par %1%2</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Spiele je Spielfeld</source>
        <translation>Games on each board</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Freie Spiele</source>
        <translation>Free games</translation>
    </message>
    <message>
        <source>Zufallsstarts</source>
        <translation>Random starts</translation>
    </message>
    <message>
        <source>Ein Stein</source>
        <translation>One peg</translation>
    </message>
    <message>
        <source>Bestes Spiel</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>✓ gelöst, mit Ihrer besten Zeit · Züge: Ihre wenigsten; ein Zug ist ein Sprung oder eine Folge von Sprüngen desselben Steins · Par: die wenigsten möglichen Züge, * der beste bekannte Wert · ★ Par erreicht</source>
        <translation>✓ solved, with your best time · Moves: your fewest; a move is one jump or a chain of jumps by the same peg · Par: the fewest moves possible, * the best known · ★ par reached</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, %2: %3 gespielt, %4 beendet</source>
        <translation>%1, %2: %3 played, %4 finished</translation>
    </message>
    <message>
        <source>freie Spiele</source>
        <translation>free games</translation>
    </message>
    <message>
        <source>%1: %2 Spiele mit einem Stein beendet</source>
        <translation>%1: %2 games finished with one peg</translation>
    </message>
    <message>
        <source>%1, %2 s</source>
        <translation>%1, %2 s</translation>
    </message>
    <message>
        <source>%1: noch kein freies Spiel beendet</source>
        <translation>%1: no free game finished yet</translation>
    </message>
    <message>
        <source>%1, bestes Spiel: %2 in %3 Sekunden</source>
        <translation>%1, best game: %2 in %3 seconds</translation>
    </message>
    <message>
        <source>%1, Aufgabe %2: </source>
        <translation>%1, task %2: </translation>
    </message>
    <message>
        <source>✓ %1 s
%2 Züge
%3</source>
        <translation>✓ %1 s
%2 moves
%3</translation>
    </message>
    <message>
        <source>gelöst am %1, beste Zeit %2 Sekunden, %3 Züge, %4</source>
        <translation>solved on %1, best time %2 seconds, %3 moves, %4</translation>
    </message>
    <message>
        <source>, Par erreicht</source>
        <translation>, par reached</translation>
    </message>
    <message>
        <source>nicht gelöst, %1</source>
        <translation>not solved, %1</translation>
    </message>
    <message>
        <source> (bester bekannter Wert)</source>
        <translation> (best known)</translation>
    </message>
    <message>
        <source>Zuerst gelöst am %1</source>
        <translation>First solved on %1</translation>
    </message>
    <message>
        <source>%1 von %2 Aufgaben gelöst</source>
        <translation>%1 of %2 tasks solved</translation>
    </message>
    <message>
        <source>Die ganze Statistik löschen? Alle gezählten Spiele und gelösten Aufgaben werden vergessen; die Bestenliste bleibt, wie sie ist.</source>
        <translation>Clear all the statistics? Every game counted and every task solved will be forgotten; the high-score list stays as it is.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
