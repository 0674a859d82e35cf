<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>pernola::Befehlszeile</name>
    <message>
        <source>Aufruf: pernola [Option]
Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und
einer Bestenliste.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen:
  -h, --help      zeigt diese Hilfe und beendet das Programm
  -v, --version   zeigt die Versionsnummer und beendet das Programm
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --language de   deutsche Texte, auch auf einem anderssprachigen System
  --language en   englische Texte
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien:
  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,
  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.
  Sonst liest es sie aus dem Ordner share/pernola seiner Installation
  und hält die Bestenliste im Datenordner des Benutzers
  (~/.local/share/Pernola).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Umgebung:
  PERNOLA_LANGUAGE=de oder en wirkt wie --language. Ohne beides
  spricht Pernola Deutsch auf einem deutschsprachigen System und in
  der Locale C (POSIX), sonst Englisch.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unbekannte Option „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unerwartetes Argument „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unbekannte Sprache „%1“ (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„pernola --help“ zeigt, was Pernola versteht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: nach „%1“ fehlt die Sprache (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::Hilfefenster</name>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pernola - Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TAuswahl</name>
    <message>
        <source>Kreuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat ohne Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit %2 Löchern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayout wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayout %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBox</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Pernola-Entwickler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. 0000 000000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBoxDlg</name>
    <message>
        <source>Version : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Info über ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
