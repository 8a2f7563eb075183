<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>O programie zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Dodaj satelitę...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>&amp;Zmień nazwę satelity...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;Usuń satelitę</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Dodaj satelitę z ta&amp;beli skanowania...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>&amp;Aktualizuj TP z tabeli skanowania...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Dodaj &amp;transponder...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>&amp;Edytuj transponder...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>Usuń transponde&amp;r	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;Edytuj kanał...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>&amp;Usuń kanał	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alfabetycznie</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satelita</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Porównaj z...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Zastosuj kolej&amp;ność z...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Znajdź &amp;duplikaty...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Podgląd &amp;wydruku...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>Eksportuj do PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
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
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;Pobierz z tunera...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>&amp;Wyślij do tunera...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Dane satelity</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;O programie zelEditor...</translation>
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
        <translation>&amp;Kanał</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Transmisja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Otwórz plik satelitów</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Zapisz plik satelitów</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Eksport do pliku innego typu</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Import z pliku innego typu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>Zaimportowano %1: dokument zawiera teraz satelity: %2, TP: %3, kanały: %4.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Porównaj z plikiem satelitów</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Zastosuj kolejność z listy wzorcowej</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosowanie kolejności</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Zastosowano kolejność z %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Nie znaleziono zduplikowanych kanałów.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikaty</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>Grupy duplikatów: %1.

Usunąć wszystkie kanały oprócz pierwszego w każdej grupie (łącznie: %2)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Usunięcie duplikatów</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Przenieś na &amp;początek</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Przenieś na k&amp;oniec</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Przenieś na &amp;numer...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blokada</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Po&amp;miń</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>&amp;Kodowany</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>Zastosuj &amp;tę kolejność</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>Grupy &amp;ulubionych...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>S&amp;zczegóły</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Dod&amp;aj do ulubionych</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>Usuń &amp;z ulubionych</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Dane z tunera</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Pliki tekstowe (*.txt);;Baza kanałów JSON (*.json);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Pliki tekstowe (*.txt *.csv);;Baza kanałów JSON (*.json);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Plik satelitów (*.bin);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>Wg &amp;satelity</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

Błędny system plików!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelity</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Razem - [Satelity:%1] - [TP:%2] - [Kanały:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Zapisanie pliku pominie te dane.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Zapisano bez nowej kopii zapasowej: plik %2 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Plik został zmieniony. Zapisać go?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można wyeksportować pliku!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>Nie można otworzyć %1: plik jest większy niż jakakolwiek lista kanałów</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Nie można zaimportować pliku!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Dane z tunera [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>Baza danych nie mieści się w pamięci flash tunera: usuń część kanałów i wyślij ponownie. Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Nie można przygotować bazy danych dla tunera: %1. Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Wysyłanie zakończone pomyślnie. Uruchom ponownie tuner!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Plik satelitów (*.bin);;Baza kanałów JSON (*.json);;Pliki tekstowe (*.txt *.csv);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Zmień nazwę satelity</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Numer kanału (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Dodaj satelitę z tabeli skanowania</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Aktualizuj TP z tabeli skanowania</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>Brak zainstalowanych tabel skanowania w %1. W Debianie i Ubuntu dostarcza je pakiet dtv-scan-tables (sudo apt install dtv-scan-tables); tabelę zapisaną w innym miejscu otworzysz przyciskiem Inny plik…</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Otwórz tabelę skanowania</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Tabele skanowania (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Wybierz tabelę skanowania.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Nazwa satelity nie może być pusta!</translation>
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
        <translation>Wysyłanie do tunera</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Pobieranie z tunera</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 z %2 rekordów</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Tuner nie odpowiada od %1 s. Sprawdź, czy jest włączony i czy kabel jest podłączony: transmisja będzie kontynuowana, gdy tuner odpowie. Przycisk Przerwij ją zatrzymuje.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>PID-y PMT są zapisywane tylko w pliku satelitów: tuner nie otrzymuje żadnego.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Blokada jest zapisywana tylko w pliku satelitów: w tunerze żaden kanał nie będzie zablokowany.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>Pomijanie jest zapisywane tylko w pliku satelitów: w tunerze żaden kanał nie będzie pomijany.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Grupy ulubionych są zapisywane tylko w pliku satelitów: tuner nie otrzymuje ulubionych.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>Kolejność kanałów jest zapisywana tylko w pliku satelitów: tuner numeruje kanały transponder po transponderze.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Dodawanie transpondera</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Edycja danych transpondera</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Błąd danych!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usuń satelitę</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Zmień nazwę satelity</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Dodaj satelitę z tabeli skanowania...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>Aktualizuj TP z tabeli skanowania...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>Na tej pozycji jest już satelita %1.

Zaktualizować jego TP z tabeli skanowania?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>W pamięci flash nie ma miejsca na kolejnego satelitę.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Dodanie satelity z tabeli skanowania</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Aktualizacja TP z tabeli skanowania</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>[Zachód %1.%2] już istnieje!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>[Wschód %1.%2] już istnieje!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>[Zachód %1] już istnieje!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>[Wschód %1] już istnieje!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Dane satelity - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>Lista TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Lista kanałów - [TV:%1] - [Radio:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Nazwa satelity nie może być pusta!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Usunąć tego satelitę?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>Pozycja nie może być pusta!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>Taki TP już istnieje, wprowadź dane ponownie!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Usunąć ten TP?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Edytuj kanał</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabetycznie</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Wg satelity</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Przeniesienie kanałów</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>Kanały: %1</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Usunąć ten kanał?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Usunąć te kanały?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Usunięcie kanałów</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Sortowanie alfabetyczne</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Sortowanie wg satelitów</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Zablokowanie kanałów</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Odblokowanie kanałów</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Włączenie pomijania kanałów</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Wyłączenie pomijania kanałów</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Oznaczenie jako kodowane</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Usunięcie oznaczenia kodowania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przenieś na początek</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Przenieś na koniec</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Przenieś na numer...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Zastosuj tę kolejność</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Przeniesienie na numer</translation>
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
        <translation>Satelita:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelita:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Nazwa kanału nie może być pusta!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Porównanie z %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 zawiera tę samą bazę kanałów co %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n różnica: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
            <numerusform>%n różnice: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
            <numerusform>%n różnic: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n różnica: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
            <numerusform>%n różnice: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
            <numerusform>%n różnic: co %1 dodaje (+), usuwa (-) i zmienia (~) względem %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>Dodano 1 TP, już istniejące: %2, pominięte: %3</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>Dodane TP: %1, już istniejące: %2, pominięte: %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>pominięto wiersz %1, %2: ten sam TP co w wierszu %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>pominięto wiersz %1, %2: brak miejsca w pamięci flash</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>pominięto wiersz %1: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>pominięto 1 wpis systemu nadawania innego niż DVB-S i DVB-S2</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>pominięte wpisy systemów nadawania innych niż DVB-S i DVB-S2: %1</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>usunięto: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>brak w tabeli: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: klucz &quot;%2&quot; występuje dwa razy w jednym obiekcie</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: to nie jest obiekt</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: nieznane pole &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: &quot;raw&quot; musi być ciągiem %2 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: &quot;raw&quot; zawiera znak, który nie jest cyfrą szesnastkową</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: &quot;%2&quot; musi być liczbą całkowitą od %3 do %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: &quot;name&quot; musi być ciągiem znaków Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: nazwa &quot;%2&quot; jest za długa (maks. %3 B)</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: &quot;name&quot; zawiera znak NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: &quot;%2&quot; musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: &quot;%2&quot; musi być tablicą numerów grup od 1 do %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; musi być ciągiem znaków</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: &quot;%2&quot; ma wartość &quot;%3&quot;, ale surowym polom nie odpowiada żadna nazwa</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: &quot;%2&quot; ma wartość &quot;%3&quot;, ale według surowych pól powinno być &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: &quot;%2&quot; zawiera &quot;%3&quot; – to nie jest żadna znana nazwa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; musi być tablicą</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: &quot;%2&quot; nie zgadza się z bitami atrybutów w &quot;attr&quot; lub &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>liczba grup w &quot;favourites&quot; (%1) przekracza %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: sat_id %2 jest już zajęty przez wcześniejszego satelitę, więc TP tego satelity nie zostałyby wczytane</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>liczba kanałów (%1) przekracza pojemność tabeli kanałów (%2)</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: sat_id %2 i tp_id %3 nie wskazują żadnego TP tego satelity</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: tabela kanałów jest pełna</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: plik jest większy niż jakakolwiek baza kanałów (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: nieprawidłowy format JSON: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>baza danych musi być obiektem JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>nieznane pole &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>Nie można umieścić 1 wiersza, więc nic nie zostało zaimportowane:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>Nie można umieścić wierszy (%1), więc nic nie zostało zaimportowane:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>oraz wiersze %1 i jeszcze %2</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>oraz wiersze %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Tuner przyjmuje najwyżej %1 satelitów; ta baza danych zawiera ich %2. Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Tuner przyjmuje łącznie najwyżej %1 satelitów, TP i kanałów; ta baza danych zawiera ich %2. Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>nie udało się otworzyć pliku %1 (jego zawartość nie zgadza się z sumą kontrolną)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>plik %1 nie zawiera czytelnej liczby rekordów</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>nie udało się odczytać %1 z %2 rekordów TP</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>nie udało się odczytać %3 z %4 rekordów kanałów</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>nie udało się odczytać %1 z %2 rekordów TP i %3 z %4 rekordów kanałów</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>nie udało się odczytać nazw grup ulubionych</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>nie udało się odczytać %1 z %2 rekordów TP oraz nazw grup ulubionych</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>nie udało się odczytać %3 z %4 rekordów kanałów oraz nazw grup ulubionych</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>nie udało się odczytać %1 z %2 rekordów TP, %3 z %4 rekordów kanałów oraz nazw grup ulubionych</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>nie można utworzyć plików bazy danych w obrazie pamięci flash</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>baza danych nie mieści się w pamięci flash</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>nie można zamontować obrazu pamięci flash</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>rozmiar %1 B jest za mały na plik satelitów (wymagane: %2 B)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: rozmiar %2 B jest za mały na plik satelitów (wymagane: %3 B)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: błędny system plików, brak bazy kanałów</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: brak wierszy z kanałami</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Brak uprawnień: dodaj swojego użytkownika do grupy %1 i zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>Nie można otworzyć %1!
Brak uprawnień: dodaj swojego użytkownika do grupy %2 i zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>Port jest zajęty: używa go inny program.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>Nie można otworzyć %1!
Port jest zajęty: używa go inny program.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>To nie jest urządzenie szeregowe.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>Nie można otworzyć %1!
To nie jest urządzenie szeregowe.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Nie ma takiego urządzenia.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>Nie można otworzyć %1!
Nie ma takiego urządzenia.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>Nie można otworzyć %1!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>To nie jest port: podaj port od COM1 do COM256 lub ścieżkę urządzenia.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Nie można otworzyć %1!
To nie jest port: podaj port od COM1 do COM256 lub ścieżkę urządzenia.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>Utracono połączenie na porcie %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Przesyłanie pliku danych.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Łączenie z tunerem...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>Brak odpowiedzi z tunera na porcie %1 w ciągu %2 s!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Tuner zakończył pobieranie, nie podając, ile rekordów wysyła. Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Tuner zakończył pobieranie po %1 z %2 zapowiedzianych rekordów. Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Liczba kanałów wysłanych przez tuner: %1; edytor mieści najwyżej %2. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Tuner wysłał TP (%1) i kanały (%2), które nie należą do żadnego z wysłanych satelitów: rekordy mogły zostać uszkodzone podczas transmisji. Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Tuner wysłał dwa satelity o tym samym numerze: rekordy mogły zostać uszkodzone podczas transmisji. Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>Tuner na porcie %1 nie wysłał niczego przez %2 s (odebrane rekordy: %3). Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Tuner na porcie %1 nie wysłał niczego przez %2 s, po %3 z %4 zapowiedzianych rekordów. Nic nie zostało zmienione; rozpocznij pobieranie ponownie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Pobieranie zakończone pomyślnie!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner odpowiedział kodem %1 na rekord satelity %2 z %3, ani go nie przyjmując, ani nie prosząc o ponowne wysłanie: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner na porcie %1 nie odpowiedział w ciągu %2 s na rekord satelity %3 z %4: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner odpowiedział kodem %1 na rekord TP %2 z %3, ani go nie przyjmując, ani nie prosząc o ponowne wysłanie: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner na porcie %1 nie odpowiedział w ciągu %2 s na rekord TP %3 z %4: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner odpowiedział kodem %1 na rekord kanału %2 z %3, ani go nie przyjmując, ani nie prosząc o ponowne wysłanie: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner na porcie %1 nie odpowiedział w ciągu %2 s na rekord kanału %3 z %4: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner odpowiedział kodem %1 na pakiet z liczbą rekordów, ani go nie przyjmując, ani nie prosząc o ponowne wysłanie: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Tuner na porcie %1 nie odpowiedział w ciągu %2 s na pakiet z liczbą rekordów: wysyłanie zostało przerwane. Tuner może zawierać część bazy danych; rozpocznij wysyłanie ponownie.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>nie można zapisać %1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>nie można zapisać %1: katalog %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>nie można utworzyć pliku tymczasowego w katalogu pliku %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 (to dowiązanie symboliczne)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 (to katalog)</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 (to nie jest zwykły plik)</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>nie można odczytać %1, aby zachować jego kopię jako %2: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>grupa ulubionych %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>długość wiersza w znakach (%1) przekracza długość każdego możliwego wiersza</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie zostało zamknięte</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>nieznana kolumna %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>dwie kolumny %1</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>brak kolumny %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>liczba kolumn: %1, oczekiwano: %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>nazwa %1 przekracza dopuszczalną długość (maks. znaków: %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>kolumna %1 zawiera znak NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>kolumna %1 zawiera znak, którego tuner nie może zapisać (spoza Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>w kolumnie %1 jest %2, a nie liczba od %3 do %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>w kolumnie %1 jest %2, a nie 0 lub 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>w kolumnie Favourites jest %1, a nie numery grup od 1 do %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>w kolumnie Polarisation jest %1, a nie Horizontal lub Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>w kolumnie Type jest %1, a nie V lub R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>kanał radiowy (R) z VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>kanał TV (V) z VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>brak satelity o nazwie %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>brak %1 na satelicie %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>brak %1 na żadnym satelicie</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 występuje na kilku satelitach (liczba: %2; %3); kolumna Satellite wskazuje, o który chodzi</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>więcej kanałów, niż mieści tabela (maks. %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: wiersz %2: %3 (oraz inne błędy: %4)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: wiersz %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>częstotliwość &quot;%1&quot; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>częstotliwość %1 kHz jest poza zakresem od 1 do 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>symbol rate &quot;%1&quot; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>symbol rate %1 S/s jest poza zakresem od 1 do 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>polaryzacja &quot;%1&quot; nie jest żadną z wartości H, V, L, R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>w nazwie sekcji brak zamykającego znaku ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>wiersz nie ma postaci KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>wartość przed pierwszą sekcją [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>wpis nie określa DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>we wpisie brak %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; nie jest nazwą systemu nadawania</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>wiersz transpondera wymaga częstotliwości, polaryzacji i symbol rate</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 nie jest tabelą skanowania: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>nie zawiera żadnego czytelnego transpondera DVB-S ani DVB-S2 (wpisy innych systemów nadawania: %1)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>nie zawiera żadnego czytelnego transpondera DVB-S ani DVB-S2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>nie zawiera żadnego czytelnego transpondera DVB-S ani DVB-S2 (wpisy innych systemów nadawania: %1); wiersz %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>nie zawiera żadnego czytelnego transpondera DVB-S ani DVB-S2; wiersz %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>nie zawiera żadnych wpisów</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>wiersz %1 nie jest ani sekcją [CHANNEL], ani wierszem w rodzaju &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>plik jest większy niż %1 MiB</translation>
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
        <translation>inne zapisane bajty (bez nazwy pola)</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>satelita %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 na satelicie %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>kanał %1 (SID %2) na TP %3 %4 satelity %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>nazwa %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>TP: %1, kanały: %2</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, kanały: %2</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>kolejność kanałów</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>listy TV i radiowa zachowują kolejność, ale przeplatają się inaczej</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>przeniesiony: było %1, jest %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>przesunięty względem sąsiednich kanałów, nadal %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>przeniesiony z pozycji %1 na %2 na liście radiowej</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>przeniesiony z pozycji %1 na %2 na liście TV</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>pozycja %1 na liście radiowej</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>pozycja %1 na liście TV</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupy ulubionych</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Pusta nazwa przywraca grupie nazwę domyślną.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Grupa &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>Nazwa grupy %1 zawiera znak, którego tuner nie może zapisać (spoza Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Wpisz najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>Pomoc programu zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Przenieś na numer</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Nie można zapisać raportu!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Ulubione: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Kanały radiowe</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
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
        <translation>Brak kanałów</translation>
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
        <translation>Eksport do PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Nie można wydrukować listy kanałów!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>Plik PDF (*.pdf);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Nie można wyeksportować pliku!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Kanały spoza listy wzorcowej &amp;zostają na swoich miejscach</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>&amp;Dodaj kanały z listy wzorcowej, których brak na tej liście</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Kanały spoza listy wzorcowej trafiają na &amp;koniec</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Dodaj satelitę z tabeli skanowania</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtr</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>nazwa lub pozycja</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;Inny plik…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nazwa satelity</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Numer</translation>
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
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Port szeregowy otwierany dla tego numeru COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Edycja danych transpondera</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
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
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Dane satelity</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LOF dolna</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIWERSALNY</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>JEDNOPASMOWY</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LOF górna</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DOMYŚLNY</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Zasilanie LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>Przełącznik DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>DISEQC1</source>
        <translation>DISEQC1</translation>
    </message>
    <message>
        <source>DISEQC2</source>
        <translation>DISEQC2</translation>
    </message>
    <message>
        <source>DISEQC3</source>
        <translation>DISEQC3</translation>
    </message>
    <message>
        <source>DISEQC4</source>
        <translation>DISEQC4</translation>
    </message>
    <message>
        <source>V12</source>
        <translation>V12</translation>
    </message>
    <message>
        <source>TP List</source>
        <translation>Lista TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Kanały</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Informacje o kanale</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelita:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>SID</translation>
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
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Szukaj: nazwa, SID lub PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Pokaż kanały z jednej grupy ulubionych</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>Tabela skanowania nie zawiera tych TP:
%1

Usunąć je?</translation>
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
        <translation>Dodanie satelity</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Zmiana nazwy satelity</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usunięcie satelity</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Zmiana pozycji satelity</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>Zmiana ustawień LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Zmiana ustawień przełączania</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodanie transpondera</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usunięcie transpondera</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Usunięcie kanału</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Zmiana nazwy kanału</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Zmiana atrybutu kanału</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Zmiana numeru kanału</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Przeniesienie kanału</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Sortowanie kanałów</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Usunięcie kanałów</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosowanie kolejności</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Edycja kanałów</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Zmiana nazwy grupy ulubionych</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Ponów %1</translation>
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
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>Język zmieni się po ponownym uruchomieniu programu zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Kolumny &amp;TP i SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Nagłówek:</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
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
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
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
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polaryzacja</translation>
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
