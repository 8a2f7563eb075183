<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>Über zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>Satellit &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>Satellit &amp;umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>Satellit &amp;löschen</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Satellit aus Sca&amp;n-Tabelle hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>TPs aus Scan-Tabelle &amp;aktualisieren...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>&amp;Transponder hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>Transponder &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>Transponder lö&amp;schen	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>Sender &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>Sender &amp;löschen	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellit</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>&amp;Reihenfolge übernehmen von...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;Doppelte Sender suchen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druckvorsc&amp;hau...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>Vom Receiver &amp;empfangen...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>An Receiver &amp;senden...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Satelliten-Info</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;Über zelEditor...</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Se&amp;rvice</source>
        <translation>Se&amp;nder</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Übertragung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Satellitendatei laden</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Satellitendatei speichern</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>In anderes Dateiformat exportieren</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Aus anderem Dateiformat importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>%1 importiert: Das Dokument enthält jetzt %2 Satelliten, %3 TPs und %4 Sender.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Mit Satellitendatei vergleichen</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Reihenfolge aus Referenzliste übernehmen</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Reihenfolge aus %1 übernehmen</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Keine doppelten Sender gefunden.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte Sender</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>%1 Gruppen doppelter Sender.

Alle außer dem ersten jeder Gruppe löschen (%2 Sender)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Doppelte Sender löschen</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>An den &amp;Anfang verschieben</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Ans &amp;Ende verschieben</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Auf &amp;Nummer verschieben...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>S&amp;perren</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Überspringen</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>&amp;Verschlüsselt</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>&amp;Diese Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>&amp;Favoritengruppen...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>Aus Favoriten en&amp;tfernen</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Receiverdaten</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Textdateien (*.txt);;JSON-Senderdatenbank (*.json);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Textdateien (*.txt *.csv);;JSON-Senderdatenbank (*.json);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Satellitendatei (*.bin);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>Nach &amp;Satellit</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

Ungültiges Dateisystem!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Gesamt - [Satelliten:%1] - [TPs:%2] - [Sender:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Beim Speichern der Datei gehen diese Daten verloren.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Datei kann nicht gespeichert werden!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Ohne neue Sicherungskopie gespeichert: %2 bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Die Datei wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Datei kann nicht exportiert werden!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>%1 kann nicht geöffnet werden: zu groß für eine Senderliste</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Die Datei kann nicht importiert werden!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Receiverdaten von [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>Die Senderliste passt nicht in den Flash-Speicher des Receivers: Löschen Sie einige Sender und senden Sie erneut. Es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Die Senderliste kann nicht für den Receiver aufbereitet werden: %1. Es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Übertragung erfolgreich. Bitte starten Sie den Receiver neu!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Satellitendatei (*.bin);;JSON-Senderdatenbank (*.json);;Textdateien (*.txt *.csv);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Sendernummer (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Satellit aus Scan-Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>TPs aus Scan-Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>In %1 sind keine Scan-Tabellen installiert. Unter Debian und Ubuntu sind sie im Paket dtv-scan-tables enthalten (sudo apt install dtv-scan-tables); eine anderswo gespeicherte Tabelle öffnen Sie mit „Andere Datei…“.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Scan-Tabelle öffnen</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Scan-Tabellen (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Bitte wählen Sie eine Scan-Tabelle.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Der Satellitenname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>%1 W</source>
        <extracomment>%1 is an orbital position in degrees; W for west.</extracomment>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>%1 is an orbital position in degrees; E for east.</extracomment>
        <translation>%1 O</translation>
    </message>
</context>
<context>
    <name>CStbTransferDlg</name>
    <message>
        <source>STB Download</source>
        <translation>Senden an Receiver</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Empfang vom Receiver</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 von %2 Datensätzen</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Der Receiver antwortet seit %1 s nicht. Prüfen Sie, ob er eingeschaltet und das Kabel angeschlossen ist: Die Übertragung läuft weiter, sobald der Receiver antwortet. „Abbrechen“ beendet sie.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>PMT-PIDs werden nur in der Satellitendatei übertragen: Der Receiver erhält keine.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Die Sperre wird nur in der Satellitendatei übertragen: Im Receiver ist kein Sender gesperrt.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>Überspringen wird nur in der Satellitendatei übertragen: Im Receiver wird kein Sender übersprungen.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Favoritengruppen werden nur in der Satellitendatei übertragen: Der Receiver erhält keine Favoriten.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>Die Senderreihenfolge wird nur in der Satellitendatei übertragen: Der Receiver nummeriert die Sender Transponder für Transponder.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Transponderdaten bearbeiten</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Eingabefehler!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Satellit aus Scan-Tabelle hinzufügen...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>TPs aus Scan-Tabelle aktualisieren...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>%1 ist bereits auf dieser Position.

Seine TPs aus der Scan-Tabelle aktualisieren?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>Im Flash ist kein Platz für einen weiteren Satelliten.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Satellit aus Scan-Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>TPs aus Scan-Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>[West %1.%2] ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>[Ost %1.%2] ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>[West %1] ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>[Ost %1] ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Satelliten-Info - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>TP-Liste - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Senderliste - [TV:%1] - [Radio:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Der Satellitenname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Diesen Satelliten löschen?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>Die Position (Grad) darf nicht leer sein!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>TP bereits vorhanden, bitte neu eingeben!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Diesen TP löschen?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Nach Satellit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Diesen Sender löschen?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Diese Sender löschen?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Nach Satellit sortieren</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Sender sperren</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Sender entsperren</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Sender überspringen</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Überspringen aufheben</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Als verschlüsselt markieren</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Als unverschlüsselt markieren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>An den Anfang verschieben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ans Ende verschieben</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Auf Nummer verschieben...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Diese Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Auf Nummer verschieben</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>TV:[%1]</source>
        <extracomment>%1 is the number of TV services.</extracomment>
        <translation>TV:[%1]</translation>
    </message>
    <message>
        <source>Radio:[%1]</source>
        <translation>Radio:[%1]</translation>
    </message>
    <message>
        <source>Satellite:  %1</source>
        <extracomment>%1 is the satellite&apos;s name.</extracomment>
        <translation>Satellit:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Der Sendername darf nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 enthält dieselbe Senderliste wie %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n Unterschied: was %1 gegenüber %2 hinzufügt (+), entfernt (-) und ändert (~).</numerusform>
            <numerusform>%n Unterschiede: was %1 gegenüber %2 hinzufügt (+), entfernt (-) und ändert (~).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n Unterschied: was %1 gegenüber %2 hinzufügt (+), entfernt (-) und ändert (~).</numerusform>
            <numerusform>%n Unterschiede: was %1 gegenüber %2 hinzufügt (+), entfernt (-) und ändert (~).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>1 TP hinzugefügt, %2 bereits vorhanden, %3 übersprungen</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>%1 TPs hinzugefügt, %2 bereits vorhanden, %3 übersprungen</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>Zeile %1 (%2) übersprungen: derselbe TP wie in Zeile %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>Zeile %1 (%2) übersprungen: kein Platz mehr im Flash-Speicher</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>Zeile %1 übersprungen: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>1 Eintrag mit einem anderen Übertragungssystem als DVB-S und DVB-S2 übersprungen</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>%1 Einträge mit anderen Übertragungssystemen als DVB-S und DVB-S2 übersprungen</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>gelöscht: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>nicht in der Scan-Tabelle: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: Der Schlüssel &quot;%2&quot; kommt in einem Objekt doppelt vor</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: ist kein Objekt</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: unbekanntes Feld &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: &quot;raw&quot; muss eine Zeichenkette aus %2 Hexadezimalziffern sein</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: &quot;raw&quot; enthält ein Zeichen, das keine Hexadezimalziffer ist</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: &quot;%2&quot; muss eine ganze Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: &quot;name&quot; muss eine Zeichenkette aus Latin-1-Zeichen sein</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: Der Name &quot;%2&quot; ist länger als %3 Bytes</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: &quot;name&quot; enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: &quot;%2&quot; muss true oder false sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: &quot;%2&quot; muss ein Array mit Gruppennummern von 1 bis %3 sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: &quot;%2&quot; ist &quot;%3&quot;, die Rohdatenfelder ergeben aber keinen Namen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: &quot;%2&quot; ist &quot;%3&quot;, die Rohdatenfelder ergeben aber &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: &quot;%2&quot; enthält den unbekannten Namen &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; muss ein Array sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: &quot;%2&quot; passt nicht zu den Attributbits in &quot;attr&quot; bzw. &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>&quot;favourites&quot; enthält %1 Gruppen, erlaubt sind höchstens %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: sat_id %2 ist schon an einen früheren Satelliten vergeben, seine TPs würden daher nicht geladen</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>%1 Sender, die Sendertabelle fasst aber nur %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: sat_id %2 und tp_id %3 bezeichnen keinen TP dieses Satelliten</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: Die Sendertabelle ist voll</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: größer als jede Senderdatenbank (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: fehlerhaftes JSON: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>die Senderdatenbank muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>1 Zeile lässt sich nicht zuordnen, daher wurde nichts importiert:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>%1 Zeilen lassen sich nicht zuordnen, daher wurde nichts importiert:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>sowie die Zeilen %1 und %2 weitere</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>sowie die Zeilen %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Der Receiver fasst höchstens %1 Satelliten; diese Senderliste enthält %2. Es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Der Receiver fasst höchstens %1 Satelliten, TPs und Sender zusammen; diese Senderliste enthält %2. Es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>%1 konnte nicht geöffnet werden (der Inhalt passt nicht zur Prüfsumme)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>%1 enthält keine lesbare Datensatzanzahl</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>%1 von %2 TP-Datensätzen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>%3 von %4 Sender-Datensätzen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>%1 von %2 TP-Datensätzen und %3 von %4 Sender-Datensätzen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>die Namen der Favoritengruppen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>%1 von %2 TP-Datensätzen und die Namen der Favoritengruppen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>%3 von %4 Sender-Datensätzen und die Namen der Favoritengruppen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>%1 von %2 TP-Datensätzen, %3 von %4 Sender-Datensätzen und die Namen der Favoritengruppen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>die Datenbankdateien können im Image nicht angelegt werden</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>die Senderliste passt nicht in den Flash-Speicher</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>das Image kann nicht eingebunden werden</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>%1 Bytes, zu kurz für eine Satellitendatei (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: %2 Bytes, zu kurz für eine Satellitendatei (%3 Bytes)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: fehlerhaftes Dateisystem, keine Senderdatenbank</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: keine Sendereinträge</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Zugriff verweigert: Fügen Sie Ihren Benutzer der Gruppe %1 hinzu und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>%1 kann nicht geöffnet werden!
Zugriff verweigert: Fügen Sie Ihren Benutzer der Gruppe %2 hinzu und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>Die Schnittstelle ist belegt: Ein anderes Programm verwendet sie.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>%1 kann nicht geöffnet werden!
Die Schnittstelle ist belegt: Ein anderes Programm verwendet sie.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>Kein serielles Gerät.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>%1 kann nicht geöffnet werden!
Kein serielles Gerät.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Gerät nicht vorhanden.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>%1 kann nicht geöffnet werden!
Gerät nicht vorhanden.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>%1 kann nicht geöffnet werden!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Keine gültige Schnittstelle: Verwenden Sie COM1 bis COM256 oder einen Gerätepfad.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>%1 kann nicht geöffnet werden!
Keine gültige Schnittstelle: Verwenden Sie COM1 bis COM256 oder einen Gerätepfad.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>Verbindung über %1 unterbrochen!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Senderliste wird übertragen.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Verbindung zum Receiver wird hergestellt...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>Keine Antwort vom Receiver an %1 innerhalb von %2 s!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver hat die Übertragung beendet, ohne die Anzahl der Datensätze anzukündigen. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver hat die Übertragung nach %1 von %2 angekündigten Datensätzen beendet. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Der Receiver hat %1 Sender übertragen; der Editor fasst höchstens %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver hat %1 TPs und %2 Sender übertragen, die zu keinem der übertragenen Satelliten gehören: Die Datensätze wurden möglicherweise bei der Übertragung beschädigt. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver hat zwei Satelliten mit derselben Nummer übertragen: Die Datensätze wurden möglicherweise bei der Übertragung beschädigt. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver an %1 hat nach %3 Datensätzen %2 s lang nichts mehr gesendet. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Der Receiver an %1 hat nach %3 von %4 angekündigten Datensätzen %2 s lang nichts mehr gesendet. Es wurde nichts geändert; starten Sie den Empfang erneut.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Empfang erfolgreich!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver hat auf Satellit %2 von %3 mit %1 geantwortet, ohne ihn anzunehmen oder erneut anzufordern: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver an %1 hat auf Satellit %3 von %4 nicht innerhalb von %2 s geantwortet: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver hat auf TP %2 von %3 mit %1 geantwortet, ohne ihn anzunehmen oder erneut anzufordern: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver an %1 hat auf TP %3 von %4 nicht innerhalb von %2 s geantwortet: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver hat auf Sender %2 von %3 mit %1 geantwortet, ohne ihn anzunehmen oder erneut anzufordern: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver an %1 hat auf Sender %3 von %4 nicht innerhalb von %2 s geantwortet: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver hat auf das Paket mit der Anzahl der Datensätze mit %1 geantwortet, ohne es anzunehmen oder erneut anzufordern: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Der Receiver an %1 hat auf das Paket mit der Anzahl der Datensätze nicht innerhalb von %2 s geantwortet: Das Senden wurde abgebrochen. Der Receiver enthält möglicherweise nur einen Teil der Senderliste; starten Sie das Senden erneut.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Senden abgeschlossen!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>%1 kann nicht geschrieben werden: keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>%1 kann nicht geschrieben werden: Ordner %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>neben %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>%1 kann nicht gelesen werden, um es als %2 zu sichern: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>Favoritengruppe %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>die Zeile ist %1 Zeichen lang und damit länger als jede mögliche Zeile</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>unbekannte Spalte %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>zwei Spalten %1</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>keine Spalte %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>%1 Spalten, erwartet werden %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>der Name %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>%1 enthält ein Zeichen, das der Receiver nicht speichern kann (nicht Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>%1 ist %2, keine Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 ist %2, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>Favourites ist %1, keine Gruppennummern von 1 bis %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>Polarisation ist %1, nicht Horizontal oder Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>Type ist %1, nicht V oder R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>ein Radiosender (R) mit VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>ein TV-Sender (V) mit VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>kein Satellit namens %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>kein %1 auf %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>%1 gibt es auf keinem Satelliten</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 liegt auf %2 Satelliten (%3); eine Spalte Satellite muss angeben, welcher gemeint ist</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>mehr als die %1 Sender, die die Sendertabelle fasst</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: Zeile %2: %3 (und %4 weitere)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>die Frequenz &quot;%1&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>die Frequenz %1 kHz liegt außerhalb von 1 bis 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>die Symbolrate &quot;%1&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>die Symbolrate %1 S/s liegt außerhalb von 1 bis 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>die Polarisation &quot;%1&quot; ist weder H, V, L noch R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>dem Abschnittsnamen fehlt die schließende ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>keine Zeile der Form KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>ein Wert vor dem ersten Abschnitt [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>der Eintrag nennt kein DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>dem Eintrag fehlt %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; bezeichnet kein Übertragungssystem</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>eine Transponderzeile braucht eine Frequenz, eine Polarisation und eine Symbolrate</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 ist keine Scan-Tabelle: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>die Datei enthält keinen lesbaren DVB-S- oder DVB-S2-Transponder (%1 Einträge mit anderen Übertragungssystemen)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>die Datei enthält keinen lesbaren DVB-S- oder DVB-S2-Transponder</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>die Datei enthält keinen lesbaren DVB-S- oder DVB-S2-Transponder (%1 Einträge mit anderen Übertragungssystemen); Zeile %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>die Datei enthält keinen lesbaren DVB-S- oder DVB-S2-Transponder; Zeile %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>die Datei enthält keine Einträge</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>Zeile %1 ist weder ein Abschnitt [CHANNEL] noch eine Zeile wie &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>unnamed stored bytes</source>
        <translation>unbenannte gespeicherte Bytes</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>Satellit %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 auf %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>Sender %1 (SID %2) auf TP %3 %4 von %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>%1 TPs, %2 Sender</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, %2 Sender</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>Senderreihenfolge</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>die TV- und die Radioliste behalten ihre Reihenfolge, sind aber anders ineinander verschachtelt</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>von %1 auf %2 verschoben</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>gegenüber den umliegenden Sendern verschoben, weiterhin auf %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>in der Radioliste von Platz %1 auf %2 verschoben</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>in der TV-Liste von Platz %1 auf %2 verschoben</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>Platz %1 in der Radioliste</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>Platz %1 in der TV-Liste</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Ein leerer Name stellt den Standardnamen der Gruppe wieder her.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Gruppe &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>Der Name der Gruppe %1 enthält ein Zeichen, das der Receiver nicht speichern kann (nicht Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte höchstens %1 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>zelEditor-Hilfe</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Auf Nummer verschieben</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Der Bericht kann nicht gespeichert werden!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Favoriten: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Radiosender</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Keine Sender</translation>
    </message>
    <message>
        <source>%1 H</source>
        <extracomment>%1 is a TP&apos;s frequency; H for horizontal, V for vertical.</extracomment>
        <translation>%1 H</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Die Senderliste kann nicht gedruckt werden!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>PDF-Datei (*.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Die Datei kann nicht exportiert werden!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Sender, die in der Referenz fehlen, &amp;bleiben an ihrem Platz</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>Sender der Referenz, die hier fehlen, &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Sender, die in der Referenz fehlen, kommen ans &amp;Ende</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Satellit aus Scan-Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>Name oder Position</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;Andere Datei…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>Satelliten&amp;name</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>StbTransferDlg</name>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Die serielle Schnittstelle, die diese COM-Nummer öffnet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Transponderdaten bearbeiten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Satelliten-Info</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB Low</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSAL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SINGLE</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB High</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB-Spannung</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>DiSEqC-Schalter</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEIN</translation>
    </message>
    <message>
        <source>DISEQC1</source>
        <translation>DiSEqC 1</translation>
    </message>
    <message>
        <source>DISEQC2</source>
        <translation>DiSEqC 2</translation>
    </message>
    <message>
        <source>DISEQC3</source>
        <translation>DiSEqC 3</translation>
    </message>
    <message>
        <source>DISEQC4</source>
        <translation>DiSEqC 4</translation>
    </message>
    <message>
        <source>V12</source>
        <translation>12 V</translation>
    </message>
    <message>
        <source>TP List</source>
        <translation>TP-Liste</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Senderinformationen</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Suchen: Name, SID oder PID (Strg+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Nur die Sender einer Favoritengruppe anzeigen</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>Diese TPs fehlen in der Scan-Tabelle:
%1

Sollen sie gelöscht werden?</translation>
    </message>
    <message>
        <source>%1 V %2 kS/s</source>
        <extracomment>A TP: %1 its frequency, V for vertical, %2 its symbol rate.</extracomment>
        <translation>%1 V %2 kS/s</translation>
    </message>
    <message>
        <source>%1 H %2 kS/s</source>
        <translation>%1 H %2 kS/s</translation>
    </message>
</context>
<context>
    <name>ui::EditHistory</name>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Satellitenposition</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>LNB-Einstellung</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Schalteinstellung</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Sender umbenennen</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Sender-Attribut</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Sendernummer</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Favoritengruppe umbenennen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Rückgängig %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Wiederholen %1</translation>
    </message>
</context>
<context>
    <name>ui::FormView</name>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
</context>
<context>
    <name>ui::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Spalten &amp;TP und SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Überschrift:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Verschl.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspr.</translation>
    </message>
    <message>
        <source>%1 H</source>
        <extracomment>%1 is a TP&apos;s frequency; H for horizontal, V for vertical.</extracomment>
        <translation>%1 H</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>ui::TpListModel</name>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarisation</translation>
    </message>
</context>
<context>
    <name>ui::askToDelete</name>
    <message>
        <source>[%1]

%2</source>
        <extracomment>%1 is what would be deleted, %2 the question.</extracomment>
        <translation>[%1]

%2</translation>
    </message>
</context>
</TS>
