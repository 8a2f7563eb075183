<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>O aktualizacji oprogramowania</translation>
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
        <translation>PORT COM:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>PLIK:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>END</source>
        <translation>KONIEC</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Przesłano 0 / 0 bajtów</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Upłynęło  0 s / Pozostało  0 s</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>PRZEŚLIJ OPROGRAMOWANIE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>Błąd we/wy pliku obrazu</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Błąd we/wy portu szeregowego</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>Plik obrazu jest nieprawidłowy, wybierz właściwy plik!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Błąd adresu</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Przesyłanie pliku obrazu nie powiodło się</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Aktualizacja danych nie powiodła się</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>Tryb 128 bajtów</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Nie można było zaczekać na koniec aktualizacji!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Pamięć flash zapisana pomyślnie!</translation>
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
        <translation>Przesłano %1!u! / %2!u! bajtów</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Upłynęło %1!2u! s / Pozostało %2!2u! s</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Sprawdzanie pliku obrazu...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Sprawdzanie adresu...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Łączenie z urządzeniem...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Przesyłanie danych obrazu...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Aktualizowanie danych obrazu...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Krok 1. Włącz miernik sygnału  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Krok 2. Naciśnij PRZEŚLIJ OPROGRAMOWANIE na PC</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Krok 3. Naciśnij klawisz DOWN na mierniku sygnału</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Aktualizacja zakończona</translation>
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
        <translation>Tarnix wersja %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Nowy plik (*.up);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Miernik sygnału milczy od %1 s. Naciśnij klawisz DOWN na mierniku i sprawdź kabel albo naciśnij ANULUJ.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Miernik sygnału milczy od %1 s. Sprawdź kabel i czy miernik jest włączony: przesyłanie wznowi się, gdy odpowie. ANULUJ je przerywa.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Miernik sygnału milczy od %1 s. Może jeszcze zapisywać pamięć flash: nie wyłączaj go i zaczekaj na jego komunikat albo naciśnij ANULUJ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
