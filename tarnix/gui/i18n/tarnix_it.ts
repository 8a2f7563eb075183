<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>Informazioni sull&apos;aggiornamento del programma</translation>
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
        <translation>PORTA COM:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>FILE:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>&amp;Informazioni su questo programma...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FINE</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Aggiornamento del programma</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Trasferiti 0 / 0 byte</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Trascorsi  0 s / Rimanenti  0 s</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>TRASFERISCI SOFTWARE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>Errore di I/O del file immagine</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Errore di I/O della porta seriale</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>Il file immagine non è valido, selezionare il file corretto!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Errore di indirizzo</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Trasferimento del file immagine non riuscito</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Aggiornamento dei dati non riuscito</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>Modalità a 128 byte</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Impossibile attendere la fine dell&apos;aggiornamento!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Flash scritta correttamente!</translation>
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
        <translation>Trasferiti %1!u! / %2!u! byte</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Trascorsi %1!2u! s / Rimanenti %2!2u! s</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Controllo del file immagine...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Controllo dell&apos;indirizzo...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Connessione al dispositivo...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Trasferimento dei dati dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Aggiornamento dei dati dell&apos;immagine...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Passo 1. Accendere il misuratore di segnale  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Passo 2. Premere TRASFERISCI SOFTWARE sul PC</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Passo 3. Premere il tasto DOWN sul misuratore di segnale</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Aggiornamento terminato</translation>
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
        <translation>Tarnix versione %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Nuovo file (*.up);;Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Il misuratore di segnale non risponde da %1 s. Premere il tasto DOWN sul misuratore e controllare il cavo, oppure premere ANNULLA.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Il misuratore di segnale non risponde da %1 s. Controllare il cavo e che il misuratore sia acceso: il trasferimento continua appena risponde. ANNULLA lo interrompe.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Il misuratore di segnale non risponde da %1 s. Potrebbe star ancora scrivendo la sua flash: lasciarlo acceso e attendere il suo messaggio, oppure premere ANNULLA.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
