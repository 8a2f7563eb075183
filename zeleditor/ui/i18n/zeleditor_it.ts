<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>Informazioni su zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Aggiungi satellite...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>&amp;Rinomina satellite...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;Elimina satellite</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Aggiungi satellite da tabella di scansio&amp;ne...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>A&amp;ggiorna TP da tabella di scansione...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Aggiungi &amp;transponder...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>&amp;Modifica transponder...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>E&amp;limina transponder	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;Modifica canale...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>&amp;Elimina canale	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alfabetico</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Confron&amp;ta con...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Applica &amp;ordine da...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Trova &amp;duplicati...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Antepri&amp;ma di stampa...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>Esporta PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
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
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;Ricevi dal decoder...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>&amp;Invia al decoder...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Informazioni satellite</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;Informazioni su zelEditor...</translation>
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
        <translation>&amp;Canale</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Trasmissione</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Apri file satelliti</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Salva file satelliti</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Esporta in un altro formato</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Importa da un altro formato</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>Importato %1: il documento ora contiene %2 satelliti, %3 TP e %4 canali.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Confronta con file satelliti</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Applica l&apos;ordine di una lista di riferimento</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Applica ordine da %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Nessun canale duplicato.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicati</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>%1 gruppi di duplicati.

Eliminare tutti tranne il primo di ogni gruppo (%2 canali)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Elimina duplicati</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Sposta in &amp;cima</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Sposta in &amp;fondo</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Sposta al &amp;numero...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocco</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Sal&amp;ta</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>C&amp;AS</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>Applica &amp;questo ordine</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>Gruppi &amp;preferiti...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Aggiungi ai &amp;preferiti</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>&amp;Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Dati del decoder</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>File di testo (*.txt);;Database canali JSON (*.json);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>File di testo (*.txt *.csv);;Database canali JSON (*.json);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>File satelliti (*.bin);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>Per &amp;satellite</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

File system non valido!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>Totale - [Satelliti:%1] - [TP:%2] - [Canali:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Salvando il file verranno esclusi.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare il file!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Salvato senza un nuovo backup: %2 è rimasto invariato.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Il file è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossibile esportare il file!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>Impossibile aprire %1: è più grande di qualsiasi lista canali</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Impossibile importare il file!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Dati del decoder da [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>Il database non entra nella flash del decoder: eliminare alcuni canali e ripetere l&apos;invio. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Impossibile preparare il database per il decoder: %1. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Invio completato. Riavviare il decoder!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>File satelliti (*.bin);;Database canali JSON (*.json);;File di testo (*.txt *.csv);;Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome del satellite</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Numero canale (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Aggiungi satellite da tabella di scansione</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Aggiorna TP da tabella di scansione</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>Nessuna tabella di scansione installata in %1. Su Debian e Ubuntu sono nel pacchetto dtv-scan-tables (sudo apt install dtv-scan-tables); una tabella salvata altrove si apre con Altro file…</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Apri tabella di scansione</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Tabelle di scansione (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Scegliere una tabella di scansione.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Il nome del satellite non può essere vuoto!</translation>
    </message>
    <message>
        <source>%1 W</source>
        <extracomment>%1 is an orbital position in degrees; W for west.</extracomment>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>%1 is an orbital position in degrees; E for east.</extracomment>
        <translation>%1 E</translation>
    </message>
</context>
<context>
    <name>CStbTransferDlg</name>
    <message>
        <source>STB Download</source>
        <translation>Invio al decoder</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Ricezione dal decoder</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 di %2 record</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Il decoder non risponde da %1 s. Verificare che sia acceso e che il cavo sia collegato: il trasferimento riprende quando il decoder risponde. Interrompi lo arresta.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>I PID PMT restano solo nel file satelliti: il decoder non ne riceve nessuno.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Il blocco resta solo nel file satelliti: il decoder non riceve nessun canale bloccato.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>Il salto resta solo nel file satelliti: il decoder non riceve nessun canale da saltare.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>I gruppi preferiti restano solo nel file satelliti: il decoder non riceve preferiti.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>L&apos;ordine dei canali resta solo nel file satelliti: il decoder numera i canali transponder per transponder.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Aggiungi dati transponder</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Modifica dati transponder</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Errore di immissione!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Aggiungi satellite da tabella di scansione...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>Aggiorna TP da tabella di scansione...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>%1 occupa già quella posizione.

Aggiornare i suoi TP dalla tabella di scansione?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>Nella flash non c&apos;è spazio per un altro satellite.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Aggiungi satellite da tabella di scansione</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Aggiorna TP da tabella di scansione</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>[Ovest %1.%2] esiste già!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>[Est %1.%2] esiste già!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>[Ovest %1] esiste già!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>[Est %1] esiste già!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Informazioni satellite - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>Lista TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Lista canali - [TV:%1] - [Radio:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Il nome del satellite non può essere vuoto!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Eliminare questo satellite?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>Il campo gradi non può essere vuoto!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>TP duplicato, reinserirlo!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Eliminare questo TP?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Per satellite</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Sposta canali</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Eliminare questo canale?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Eliminare questi canali?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Elimina canali</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Ordinamento alfabetico</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Ordinamento per satellite</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Blocca canali</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Sblocca canali</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Salta canali</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Togli salto canali</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Imposta CAS</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Rimuovi CAS</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Sposta al numero...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Applica questo ordine</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Sposta al numero</translation>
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
        <translation>Satellite:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Il nome del canale non può essere vuoto!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Confronto con %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 contiene lo stesso database dei canali di %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n differenza: ciò che %1 aggiunge (+), rimuove (-) e modifica (~) rispetto a %2.</numerusform>
            <numerusform>%n differenze: ciò che %1 aggiunge (+), rimuove (-) e modifica (~) rispetto a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n differenza: ciò che %1 aggiunge (+), rimuove (-) e modifica (~) rispetto a %2.</numerusform>
            <numerusform>%n differenze: ciò che %1 aggiunge (+), rimuove (-) e modifica (~) rispetto a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>1 TP aggiunto, già presenti: %2, ignorati: %3</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>%1 TP aggiunti, già presenti: %2, ignorati: %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>ignorata la riga %1, %2: stesso TP della riga %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>ignorata la riga %1, %2: spazio esaurito nella flash</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>ignorata la riga %1: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>ignorata 1 voce di un sistema di trasmissione diverso da DVB-S e DVB-S2</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>ignorate %1 voci di sistemi di trasmissione diversi da DVB-S e DVB-S2</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>eliminato: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>non presente nella tabella: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: la chiave &quot;%2&quot; compare due volte nello stesso oggetto</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: non è un oggetto</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: campo sconosciuto &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: &quot;raw&quot; deve essere una stringa di %2 cifre esadecimali</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: &quot;raw&quot; contiene un carattere che non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: &quot;%2&quot; deve essere un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: &quot;name&quot; deve essere una stringa di caratteri Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: il nome &quot;%2&quot; supera i %3 byte</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: &quot;name&quot; contiene un carattere NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: &quot;%2&quot; deve essere true o false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: &quot;%2&quot; deve essere un array di numeri di gruppo da 1 a %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; deve essere una stringa</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: &quot;%2&quot; è &quot;%3&quot;, ma i campi raw non corrispondono ad alcun nome</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: &quot;%2&quot; è &quot;%3&quot;, ma i campi raw indicano &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: &quot;%2&quot; contiene &quot;%3&quot;, che non è un nome noto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; deve essere un array</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: &quot;%2&quot; non corrisponde ai bit di attributo di &quot;attr&quot; o &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>&quot;favourites&quot; contiene %1 gruppi, più di %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: il sat_id %2 è già usato da un satellite precedente, quindi i suoi TP non verrebbero caricati</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>%1 canali, più dei %2 che la tabella canali può contenere</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: sat_id %2 e tp_id %3 non corrispondono ad alcun TP di quel satellite</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: la tabella canali è piena</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: è più grande di qualsiasi database canali (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: JSON non valido: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>il database deve essere un oggetto JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>1 riga non può essere collocata, quindi non è stato importato nulla:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>%1 righe non possono essere collocate, quindi non è stato importato nulla:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>e le righe %1 e altre %2</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>e le righe %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Il decoder accetta al massimo %1 satelliti; questo database ne contiene %2. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Il decoder accetta al massimo %1 tra satelliti, TP e canali in totale; questo database ne contiene %2. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>impossibile aprire %1 (il contenuto non corrisponde al checksum)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>%1 non contiene un numero di record leggibile</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>non è stato possibile leggere %1 di %2 record TP</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>non è stato possibile leggere %3 di %4 record dei canali</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>non è stato possibile leggere %1 di %2 record TP e %3 di %4 record dei canali</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>non è stato possibile leggere i nomi dei gruppi preferiti</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>non è stato possibile leggere %1 di %2 record TP e i nomi dei gruppi preferiti</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>non è stato possibile leggere %3 di %4 record dei canali e i nomi dei gruppi preferiti</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>non è stato possibile leggere %1 di %2 record TP, %3 di %4 record dei canali e i nomi dei gruppi preferiti</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>impossibile creare i file del database nell&apos;immagine</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>il database non entra nella flash</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>impossibile montare l&apos;immagine</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>%1 byte, troppo corto per un file satelliti (%2 byte)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: %2 byte, troppo corto per un file satelliti (%3 byte)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: file system danneggiato, nessun database canali</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: nessuna riga di canali</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Permesso negato: aggiungere il proprio utente al gruppo %1 e accedere di nuovo.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>Impossibile aprire %1!
Permesso negato: aggiungere il proprio utente al gruppo %2 e accedere di nuovo.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>La porta è occupata: è in uso da un altro programma.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>Impossibile aprire %1!
La porta è occupata: è in uso da un altro programma.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>Non è un dispositivo seriale.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>Impossibile aprire %1!
Non è un dispositivo seriale.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Dispositivo inesistente.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>Impossibile aprire %1!
Dispositivo inesistente.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>Impossibile aprire %1!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Non è una porta: usare da COM1 a COM256 o il percorso di un dispositivo.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Impossibile aprire %1!
Non è una porta: usare da COM1 a COM256 o il percorso di un dispositivo.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>Connessione persa su %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Trasferimento del file dati.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Connessione al decoder in corso...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>Nessuna risposta dal decoder su %1 entro %2 s!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Il decoder ha terminato la ricezione senza indicare quanti record invia. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Il decoder ha terminato la ricezione dopo %1 dei %2 record annunciati. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Il decoder ha inviato %1 canali; l&apos;editor ne gestisce al massimo %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Il decoder ha inviato %1 TP e %2 canali che non appartengono a nessuno dei satelliti inviati: i record potrebbero essersi danneggiati sulla linea. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Il decoder ha inviato due satelliti con lo stesso numero: i record potrebbero essersi danneggiati sulla linea. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>Il decoder su %1 non ha inviato nulla per %2 s, dopo %3 record. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Il decoder su %1 non ha inviato nulla per %2 s, dopo %3 dei %4 record annunciati. Non è stato modificato nulla; avviare di nuovo la ricezione.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Dati ricevuti correttamente!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder ha risposto %1 al satellite %2 di %3, senza accettarlo né richiederlo di nuovo: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder su %1 non ha risposto al satellite %3 di %4 entro %2 s: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder ha risposto %1 al TP %2 di %3, senza accettarlo né richiederlo di nuovo: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder su %1 non ha risposto al TP %3 di %4 entro %2 s: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder ha risposto %1 al canale %2 di %3, senza accettarlo né richiederlo di nuovo: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder su %1 non ha risposto al canale %3 di %4 entro %2 s: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder ha risposto %1 al pacchetto di conteggio, senza accettarlo né richiederlo di nuovo: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Il decoder su %1 non ha risposto al pacchetto di conteggio entro %2 s: l&apos;invio è stato interrotto. Il decoder potrebbe contenere solo una parte del database; avviare di nuovo l&apos;invio.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Invio completato!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>impossibile scrivere %1: non è un file regolare</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>impossibile scrivere %1: cartella %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>impossibile creare un file temporaneo accanto a %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>impossibile leggere %1 per conservarlo come %2: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>gruppo preferiti %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>la riga è lunga %1 caratteri, più di quanto possa esserlo una riga di dati</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>colonna sconosciuta %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>due colonne %1</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>manca la colonna %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>%1 colonne invece delle %2 previste</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>il nome %1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 contiene un carattere NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>%1 contiene un carattere che il decoder non può memorizzare (non Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>%1 è %2, non un numero da %3 a %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 è %2, non 0 o 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>Favourites è %1, non numeri di gruppo da 1 a %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>Polarisation è %1, non Horizontal o Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>Type è %1, non V o R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>un canale radio (R) con VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>un canale TV (V) con VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>nessun satellite di nome %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>%1 non presente su %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>%1 non presente su nessun satellite</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 si trova su %2 satelliti (%3); serve una colonna Satellite per indicare quale</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>più dei %1 canali che la tabella può contenere</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: riga %2: %3 (e altre %4)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: riga %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>la frequenza &quot;%1&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>la frequenza %1 kHz è fuori dall&apos;intervallo da 1 a 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>il symbol rate &quot;%1&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>il symbol rate %1 S/s è fuori dall&apos;intervallo da 1 a 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>la polarizzazione &quot;%1&quot; non è nessuna tra H, V, L, R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>al nome della sezione manca la ] di chiusura</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>non è una riga KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>un valore prima della prima sezione [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>la voce non indica DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>la voce non ha %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; non indica alcun sistema di trasmissione</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>una riga di transponder richiede frequenza, polarizzazione e symbol rate</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 non è una tabella di scansione: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>non contiene alcun transponder DVB-S o DVB-S2 leggibile (%1 voci di altri sistemi di trasmissione)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>non contiene alcun transponder DVB-S o DVB-S2 leggibile</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>non contiene alcun transponder DVB-S o DVB-S2 leggibile (%1 voci di altri sistemi di trasmissione); riga %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>non contiene alcun transponder DVB-S o DVB-S2 leggibile; riga %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>non contiene alcuna voce</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>la riga %1 non è né una sezione [CHANNEL] né una riga come &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>supera i %1 MiB</translation>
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
        <translation>byte memorizzati senza nome</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>satellite %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 su %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>canale %1 (SID %2) sul TP %3 %4 di %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>%1 TP, %2 canali</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, %2 canali</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>ordine dei canali</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>le liste TV e radio mantengono il proprio ordine, ma si alternano in modo diverso</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>spostato dalla %1 alla %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>spostato rispetto ai canali vicini, sempre alla %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>spostato dalla posizione %1 alla %2 nella lista radio</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>spostato dalla posizione %1 alla %2 nella lista TV</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>posizione %1 nella lista radio</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>posizione %1 nella lista TV</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Gruppi preferiti</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Un nome vuoto ripristina il nome predefinito del gruppo.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Gruppo &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>Il nome del gruppo %1 contiene un carattere che il decoder non può memorizzare (non Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Inserire al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>Guida di zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Sposta al numero</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Impossibile salvare il rapporto!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Preferiti: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Canali radio</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>Nessun canale</translation>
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
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Impossibile stampare l&apos;elenco dei canali!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Impossibile esportare il file!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>I canali assenti nel riferimento &amp;restano al loro posto</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>&amp;Aggiungi i canali del riferimento che mancano in questa lista</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>I canali assenti nel riferimento vanno in &amp;fondo</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Aggiungi satellite da tabella di scansione</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>nome o posizione</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>A&amp;ltro file…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nome satellite</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Numero</translation>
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
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Il dispositivo seriale aperto da questo numero COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Modifica dati transponder</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Informazioni satellite</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB basso</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSALE</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SINGOLO</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB alto</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDEFINITO</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentazione LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>Switch DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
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
        <translation>Lista TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Canali</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Informazioni canale</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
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
        <translation>CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Cerca: nome, SID o PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Mostra i canali di un gruppo di preferiti</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>La tabella di scansione non contiene questi TP:
%1

Eliminarli?</translation>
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
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Posizione satellite</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>Impostazione LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Impostazione switch</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Rinomina canale</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Attributo canale</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Numero canale</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Elimina canali</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Modifica canali</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Rinomina gruppo preferiti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Ripeti %1</translation>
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
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>La lingua cambierà al prossimo avvio di zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Colonne &amp;TP e SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista canali</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Intestazione:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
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
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarizzazione</translation>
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
