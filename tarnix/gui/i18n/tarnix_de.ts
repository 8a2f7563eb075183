<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>Über die Programm-Aktualisierung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTarnixDlg</name>
    <message>
        <source>COM PORT :</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>Ü&amp;ber dieses Programm...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Programm-Aktualisierung</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Übertragen 0 / 0 Bytes</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Vergangen  0 s / Verbleibend  0 s</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>SOFTWARE ÜBERTRAGEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>E/A-Fehler der Image-Datei</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>E/A-Fehler der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>Die Image-Datei ist ungültig, bitte die richtige Datei wählen!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Adressfehler</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Übertragung der Image-Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Aktualisierung der Image-Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>128-Byte-Modus</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Das Ende der Aktualisierung konnte nicht abgewartet werden!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Flash erfolgreich geschrieben!</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a result such as &quot;Serial Port I/O Error&quot;, %2 what the system said of it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>Transfer Size %1!u! / %2!u! Bytes</source>
        <extracomment>%1!u! and %2!u! are byte counts.</extracomment>
        <translation>Übertragen %1!u! / %2!u! Bytes</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Vergangen %1!2u! s / Verbleibend %2!2u! s</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Image-Datei wird geprüft...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Adresse wird geprüft...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Verbindung zum Gerät wird hergestellt...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Image-Daten werden übertragen...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Image-Daten werden aktualisiert...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Schritt 1. Den Satfinder einschalten  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Schritt 2. Am PC auf SOFTWARE ÜBERTRAGEN drücken</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Schritt 3. Am Satfinder die Taste DOWN drücken</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Aktualisierung beendet</translation>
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
    <name>tarnix::gui::CAboutDlg</name>
    <message>
        <source>Tarnix Version %1</source>
        <translation>Tarnix Version %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Neue Datei (*.up);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Der Satfinder antwortet seit %1 s nicht. Am Satfinder die Taste DOWN drücken und das Kabel prüfen, oder ABBRECHEN drücken.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Der Satfinder antwortet seit %1 s nicht. Kabel prüfen und ob der Satfinder eingeschaltet ist: Die Übertragung geht weiter, sobald er antwortet. ABBRECHEN beendet sie.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Der Satfinder antwortet seit %1 s nicht. Er schreibt vielleicht noch seinen Flash: eingeschaltet lassen und auf seine Meldung warten, oder ABBRECHEN drücken.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
