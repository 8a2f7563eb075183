<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>Program Güncelleme Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CTarnixDlg</name>
    <message>
        <source>COM PORT :</source>
        <translation>COM PORTU:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>DOSYA:</translation>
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
        <translation>Bu Program &amp;Hakkında...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>END</source>
        <translation>BİTİR</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Program Güncelleme</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Aktarılan 0 / 0 bayt</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Geçen  0 sn / Kalan  0 sn</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>YAZILIMI AKTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>İmaj dosyası G/Ç hatası</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Seri port G/Ç hatası</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>İmaj dosyası geçersiz, doğru dosyayı yeniden seçin!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Adres hatası</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>İmaj dosyası aktarılamadı</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>İmaj verisi güncellenemedi</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>128 bayt kipi</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Güncellemenin sonu beklenemedi!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Flash başarıyla yazıldı!</translation>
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
        <translation>Aktarılan %1!u! / %2!u! bayt</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Geçen %1!2u! sn / Kalan %2!2u! sn</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>İmaj dosyası denetleniyor...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Adres denetleniyor...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Cihaza bağlanılıyor...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>İmaj verisi aktarılıyor...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>İmaj verisi güncelleniyor...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Adım 1. Uydu bulucuyu açın  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Adım 2. Bilgisayarda YAZILIMI AKTAR düğmesine basın</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Adım 3. Uydu bulucuda DOWN tuşuna basın</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Güncelleme bitti</translation>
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
        <translation>Tarnix Sürüm %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Yeni dosya (*.up);;Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Uydu bulucu %1 sn&apos;dir yanıt vermiyor. Uydu bulucuda DOWN tuşuna basın ve kabloyu denetleyin ya da İPTAL&apos;e basın.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Uydu bulucu %1 sn&apos;dir yanıt vermiyor. Kabloyu ve uydu bulucunun açık olduğunu denetleyin: yanıt verdiğinde aktarım sürer. İPTAL aktarımı durdurur.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Uydu bulucu %1 sn&apos;dir yanıt vermiyor. Hâlâ flash belleğini yazıyor olabilir: açık tutun ve mesajını bekleyin ya da İPTAL&apos;e basın.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
