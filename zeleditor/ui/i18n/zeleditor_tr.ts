<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>zelEditor Hakkında</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Uydu Ekle...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>Uydu Adını &amp;Değiştir...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>Uydu &amp;Sil</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>&amp;Tarama Tablosundan Uydu Ekle...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>TP&apos;leri Tarama Tablosundan &amp;Güncelle...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Tra&amp;nsponder Ekle...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>Transponder Düz&amp;enle...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>Transponder Si&amp;l	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>Kanalı &amp;Düzenle...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>Kanalı &amp;Sil	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Aşağı Taşı</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alfabetik</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Uydu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Kapa&amp;t</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe Aktar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Karşıla&amp;ştır...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Referans Sırasını &amp;Uygula...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Çift Kanalları &amp;Bul...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Baskı Önizleme...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>&amp;PDF Olarak Kaydet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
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
        <translation>&amp;Yardım Konuları</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>Alıcıdan &amp;Al...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>Alıcıya &amp;Gönder...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Uydu Bilgisi</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>TV Kanalları</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Radyo Kanalları</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>zelEditor &amp;Hakkında...</translation>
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
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>Sı&amp;rala</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Aktarım</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Uydu dosyası aç</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Uydu dosyasını kaydet</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Başka türde dosyaya aktar</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Başka türde dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktarma</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>%1 içe aktarıldı: belgede artık %2 uydu, %3 TP ve %4 kanal var.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Uydu dosyasıyla karşılaştır</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Referans listedeki sıralamayı uygula</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralama Uygulama</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Uygulanan sıralama: %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Çift kanal bulunamadı.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Çift Kanallar</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>%1 çift kanal grubu bulundu.

Her gruptaki ilk kanal dışındakiler silinsin mi (%2 kanal)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Çift Kanal Silme</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>&amp;Başa Taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>S&amp;ona Taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>&amp;Numaraya Taşı...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Kilitli</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>A&amp;tla</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>Şi&amp;freli</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>&amp;Bu Sırayı Uygula</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>&amp;Favori Grupları...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>A&amp;yrıntılar</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Favorilere &amp;Ekle</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>Favorilerden &amp;Çıkar</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Alıcı verisi</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Metin dosyaları (*.txt);;JSON kanal veritabanı (*.json);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Metin dosyaları (*.txt *.csv);;JSON kanal veritabanı (*.json);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Uydu dosyası (*.bin);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>&amp;Uyduya Göre</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

Geçersiz dosya sistemi!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Yetersiz bellek!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Toplam - [Uydu:%1] - [TP:%2] - [Kanal:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Dosya kaydedildiğinde bunlar dahil edilmez.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Dosya kaydedilemiyor!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Yeni yedek oluşturulmadan kaydedildi: %2 olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Dosya değiştirildi, kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Dosya dışa aktarılamıyor!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>%1 açılamıyor: dosya herhangi bir kanal listesinden büyük</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Dosya içe aktarılamıyor!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Alıcı verisi - [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>Veritabanı alıcının flash belleğine sığmıyor: bazı kanalları silip yeniden gönderin. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Veritabanı alıcı için hazırlanamıyor: %1. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Gönderim başarıyla tamamlandı. Lütfen alıcınızı yeniden başlatın!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Uydu dosyası (*.bin);;JSON kanal veritabanı (*.json);;Metin dosyaları (*.txt *.csv);;Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Uydu Adını Değiştir</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Kanal numarası (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Tarama Tablosundan Uydu Ekle</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>TP&apos;leri Tarama Tablosundan Güncelle</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>%1 içinde kurulu tarama tablosu yok. Debian ve Ubuntu&apos;da bu tablolar dtv-scan-tables paketiyle gelir (sudo apt install dtv-scan-tables); başka bir yere kaydedilmiş tabloyu Başka Dosya… ile açabilirsiniz.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> veya </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Tarama Tablosu Aç</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Tarama tabloları (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Lütfen bir tarama tablosu seçin.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Uydu adı boş olamaz!</translation>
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
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Alıcıdan Al</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 / %2 kayıt</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Alıcı %1 saniyedir yanıt vermiyor. Alıcının açık ve kablonun takılı olduğunu kontrol edin: alıcı yanıt verince aktarım devam eder. Durdur düğmesi aktarımı sonlandırır.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>PMT PID&apos;leri yalnızca uydu dosyasında kalır: alıcıya hiçbiri gönderilmez.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Kilit bilgisi yalnızca uydu dosyasında kalır: alıcıda hiçbir kanal kilitli olmaz.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>Atlama bilgisi yalnızca uydu dosyasında kalır: alıcıda hiçbir kanal atlanmaz.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Favori grupları yalnızca uydu dosyasında kalır: alıcıya hiç favori gönderilmez.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>Kanal sıralaması yalnızca uydu dosyasında kalır: alıcı kanalları transponder transponder numaralandırır.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Transponder Bilgisi Ekle</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Transponder Bilgilerini Düzenle</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Giriş hatası!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uydu Sil</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Uydu Adını Değiştir</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Tarama Tablosundan Uydu Ekle...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>TP&apos;leri Tarama Tablosundan Güncelle...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder Sil</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder Düzenle</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>Bu konumda zaten %1 var.

TP&apos;leri tarama tablosundan güncellensin mi?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>Flash bellekte yeni bir uydu için yer yok.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Tarama Tablosundan Uydu Ekleme</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Tarama Tablosundan TP Güncelleme</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>[Batı %1.%2] zaten var!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>[Doğu %1.%2] zaten var!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>[Batı %1] zaten var!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>[Doğu %1] zaten var!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>TV Kanalları</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Radyo Kanalları</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Uydu Bilgisi - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>TP Listesi - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Kanal Listesi - [TV:%1] - [Radyo:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Uydu adı boş olamaz!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Bu uydu silinsin mi?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>Derece boş olamaz!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>Bu TP zaten var, lütfen yeniden girin!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Bu TP silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabetik</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uyduya Göre</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Kanal Taşıma</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Bu kanal silinsin mi?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Bu kanallar silinsin mi?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Kanalları Silme</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Alfabetik Sıralama</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Uyduya Göre Sıralama</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Kanal Kilitleme</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Kanal Kilidi Açma</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Kanal Atlama</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Kanal Atlamayı Kaldırma</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Şifreli İşaretleme</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Şifreli İşaretini Kaldırma</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Başa Taşı</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sona Taşı</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Numaraya Taşı...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Favorilerden Çıkar</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Bu Sırayı Uygula</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Numaraya Taşıma</translation>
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
        <translation>Radyo:[%1]</translation>
    </message>
    <message>
        <source>Satellite:  %1</source>
        <extracomment>%1 is the satellite&apos;s name.</extracomment>
        <translation>Uydu:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Uydu:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Kanal adı boş olamaz!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Karşılaştırma: %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 ve %2 aynı kanal veritabanını içeriyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n fark: %1 belgesinin %2 dosyasına göre eklediği (+), sildiği (-) ve değiştirdiği (~) öğeler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n fark: %1 belgesinin %2 dosyasına göre eklediği (+), sildiği (-) ve değiştirdiği (~) öğeler.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Yetersiz bellek!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>1 TP eklendi, %2 TP zaten vardı, %3 TP atlandı</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>%1 TP eklendi, %2 TP zaten vardı, %3 TP atlandı</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>%1. satır atlandı, %2: %3. satırdaki TP ile aynı</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>%1. satır atlandı, %2: flash bellekte yer kalmadı</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>%1. satır atlandı: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>DVB-S ve DVB-S2 dışındaki yayın sistemlerine ait 1 kayıt atlandı</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>DVB-S ve DVB-S2 dışındaki yayın sistemlerine ait %1 kayıt atlandı</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>silindi: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>tabloda yok: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: &quot;%2&quot; anahtarı aynı nesnede iki kez geçiyor</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: bir nesne değil</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: bilinmeyen alan &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: &quot;raw&quot;, %2 onaltılık basamaktan oluşan bir dize olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: &quot;raw&quot; onaltılık basamak olmayan bir karakter içeriyor</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: &quot;%2&quot;, %3 ile %4 arasında bir tam sayı olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: &quot;name&quot;, Latin-1 karakterlerinden oluşan bir dize olmalı</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: &quot;%2&quot; adı %3 bayttan uzun</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: &quot;name&quot; bir NUL karakteri içeriyor</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: &quot;%2&quot; true veya false olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: &quot;%2&quot;, 1 ile %3 arasındaki grup numaralarından oluşan bir dizi olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; bir dize olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: &quot;%2&quot; değeri &quot;%3&quot;, ancak ham alanlar hiçbir ada karşılık gelmiyor</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: &quot;%2&quot; değeri &quot;%3&quot;, ancak ham alanlara göre değer &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: &quot;%2&quot; içindeki &quot;%3&quot; bilinen bir ad değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; bir dizi olmalı</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: &quot;%2&quot;, &quot;attr&quot; veya &quot;raw&quot; içindeki özellik bitleriyle uyuşmuyor</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>&quot;favourites&quot; %1 grup içeriyor, en fazla %2 grup olabilir</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: sat_id %2 daha önceki bir uyduya ait, bu yüzden bu uydunun TP&apos;leri yüklenemez</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>%1 kanal var, ancak kanal tablosu en fazla %2 kanal alabilir</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: sat_id %2 ve tp_id %3 bu uydunun hiçbir TP&apos;sine karşılık gelmiyor</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: kanal tablosu dolu</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: dosya herhangi bir kanal veritabanından büyük (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: hatalı JSON: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>veritabanı bir JSON nesnesi olmalı</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>bilinmeyen alan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>1 satır yerleştirilemiyor, bu yüzden hiçbir şey içe aktarılmadı:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>%1 satır yerleştirilemiyor, bu yüzden hiçbir şey içe aktarılmadı:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>ayrıca şu satırlar: %1 ve %2 satır daha</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>ayrıca şu satırlar: %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Alıcı en fazla %1 uydu alabilir; bu veritabanında %2 uydu var. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Alıcı uydu, TP ve kanal olarak toplam en fazla %1 kayıt alabilir; bu veritabanında %2 kayıt var. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>%1 dosyası açılamadı (içeriği sağlama toplamıyla uyuşmuyor)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>%1 dosyasında okunabilir bir kayıt sayısı yok</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>%2 TP kaydından %1 tanesi okunamadı</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>%4 kanal kaydından %3 tanesi okunamadı</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>%2 TP kaydından %1 tanesi ve %4 kanal kaydından %3 tanesi okunamadı</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>favori grup adları okunamadı</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>%2 TP kaydından %1 tanesi ve favori grup adları okunamadı</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>%4 kanal kaydından %3 tanesi ve favori grup adları okunamadı</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>%2 TP kaydından %1 tanesi, %4 kanal kaydından %3 tanesi ve favori grup adları okunamadı</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>flash imajında veritabanı dosyaları oluşturulamıyor</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>veritabanı flash belleğe sığmıyor</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>flash imajı bağlanamıyor</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>%1 bayt: uydu dosyası için çok kısa (%2 bayt olmalı)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: %2 bayt, uydu dosyası için çok kısa (%3 bayt olmalı)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: geçersiz dosya sistemi, kanal veritabanı yok</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: kanal satırı yok</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Erişim izni yok: kullanıcınızı %1 grubuna ekleyip yeniden oturum açın.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>%1 açılamıyor!
Erişim izni yok: kullanıcınızı %2 grubuna ekleyip yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>Port meşgul: başka bir program kullanıyor.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>%1 açılamıyor!
Port meşgul: başka bir program kullanıyor.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>Bu bir seri aygıt değil.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>%1 açılamıyor!
Bu bir seri aygıt değil.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Böyle bir aygıt yok.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>%1 açılamıyor!
Böyle bir aygıt yok.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>%1 açılamıyor!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Geçerli bir port değil: COM1 ile COM256 arasında bir port ya da bir aygıt yolu girin.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>%1 açılamıyor!
Geçerli bir port değil: COM1 ile COM256 arasında bir port ya da bir aygıt yolu girin.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>%1 üzerindeki bağlantı koptu!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Veri dosyası aktarılıyor.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Alıcıya bağlanılıyor...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>%1 üzerindeki alıcı %2 saniye içinde yanıt vermedi!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Alıcı, kaç kayıt göndereceğini bildirmeden aktarımı bitirdi. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Alıcı, bildirdiği %2 kayıttan yalnızca %1 tanesini gönderip aktarımı bitirdi. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Alıcı %1 kanal gönderdi; düzenleyici en fazla %2 kanal alabilir. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Alıcı, gönderdiği hiçbir uyduya ait olmayan %1 TP ve %2 kanal gönderdi: kayıtlar iletim sırasında bozulmuş olabilir. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Alıcı aynı numaralı iki uydu gönderdi: kayıtlar iletim sırasında bozulmuş olabilir. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>%1 üzerindeki alıcı, %3 kayıttan sonra %2 saniye boyunca hiçbir şey göndermedi. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>%1 üzerindeki alıcı, bildirdiği %4 kayıttan %3 tanesini gönderdikten sonra %2 saniye boyunca hiçbir şey göndermedi. Hiçbir şey değiştirilmedi; alma işlemini yeniden başlatın.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Veriler başarıyla alındı!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Alıcı, uydu %2 / %3 için %1 yanıtını verdi; uyduyu ne kabul etti ne de yeniden istedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>%1 üzerindeki alıcı, uydu %3 / %4 için %2 saniye içinde yanıt vermedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Alıcı, TP %2 / %3 için %1 yanıtını verdi; TP&apos;yi ne kabul etti ne de yeniden istedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>%1 üzerindeki alıcı, TP %3 / %4 için %2 saniye içinde yanıt vermedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Alıcı, kanal %2 / %3 için %1 yanıtını verdi; kanalı ne kabul etti ne de yeniden istedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>%1 üzerindeki alıcı, kanal %3 / %4 için %2 saniye içinde yanıt vermedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Alıcı, kayıt sayısı paketi için %1 yanıtını verdi; paketi ne kabul etti ne de yeniden istedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>%1 üzerindeki alıcı, kayıt sayısı paketi için %2 saniye içinde yanıt vermedi: gönderim durdu. Alıcıda veritabanının bir kısmı kalmış olabilir; gönderimi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Gönderim tamamlandı!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>%1 yazılamıyor: normal bir dosya değil</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>%1 yazılamıyor: klasör %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>%1 dosyasının klasöründe geçici dosya oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 yenisiyle değiştirilemiyor: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 (sembolik bağlantı)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 (klasör)</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 (normal dosya değil)</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>%1 dosyası %2 olarak yedeklenmek üzere okunamıyor: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>favori grubu %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>satır uzunluğu %1 karakter; hiçbir kayıt satırı bu kadar uzun olamaz</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>tırnak içindeki bir alan kapatılmamış</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>bilinmeyen sütun: %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>iki tane %1 sütunu var</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>%1 sütunu yok</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>%1 sütun var, %2 sütun olmalı</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>%1 adı %2 karakterden uzun</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 sütununda NUL karakteri var</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>%1 sütununda alıcının saklayamayacağı bir karakter var (Latin-1 dışında)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>%1 değeri %2; %3 ile %4 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 değeri %2; 0 veya 1 olmalı</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>Favourites değeri %1; 1 ile %2 arasındaki grup numaraları olmalı</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>Polarisation değeri %1; Horizontal veya Vertical olmalı</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>Type değeri %1; V veya R olmalı</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>VID değeri %1 olan bir radyo kanalı (R)</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>VID değeri 0 olan bir TV kanalı (V)</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>%1 adında bir uydu yok</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>%2 uydusunda %1 yok</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>hiçbir uyduda %1 yok</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1, %2 uyduda bulunuyor (%3); hangisi olduğunu bir Satellite sütunu belirtmeli</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>tablonun alabileceği en fazla %1 kanal sınırı aşılıyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: satır %2: %3 (ve %4 hata daha)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: satır %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>frekans &quot;%1&quot; bir tam sayı değil</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>frekans %1 kHz, 1 ile 99999 MHz aralığının dışında</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>sembol oranı &quot;%1&quot; bir tam sayı değil</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>sembol oranı %1 S/s, 1 ile 99999 kS/s aralığının dışında</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>polarizasyon &quot;%1&quot; geçersiz; H, V, L veya R olmalı</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>bölüm adında kapanış ] işareti yok</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>KEY = VALUE biçiminde bir satır değil</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>ilk [CHANNEL] bölümünden önce bir değer var</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>kayıtta DELIVERY_SYSTEM belirtilmemiş</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>kayıtta %1 yok</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; bir yayın sistemi adı değil</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>bir transponder satırında frekans, polarizasyon ve sembol oranı bulunmalı</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 bir tarama tablosu değil: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>okunabilen hiçbir DVB-S veya DVB-S2 transponderi içermiyor (başka yayın sistemlerine ait %1 kayıt var)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>okunabilen hiçbir DVB-S veya DVB-S2 transponderi içermiyor</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>okunabilen hiçbir DVB-S veya DVB-S2 transponderi içermiyor (başka yayın sistemlerine ait %1 kayıt var); satır %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>okunabilen hiçbir DVB-S veya DVB-S2 transponderi içermiyor; satır %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>hiç kayıt içermiyor</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>satır %1 ne bir [CHANNEL] bölümü ne de &quot;S 10719000 V 27500000 3/4&quot; gibi bir satır</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>dosya boyutu %1 MiB sınırını aşıyor</translation>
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
        <translation>adı olmayan diğer kayıtlı baytlar</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>uydu %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2, uydu %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>kanal %1 (SID %2), TP %3 %4, uydu %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>ad %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>%1 TP, %2 kanal</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, %2 kanal</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>kanal sıralaması</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>TV ve radyo listeleri kendi sıralarını koruyor, ancak birbirlerinin arasına farklı biçimde yerleşiyor</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>taşındı: önceden %1, şimdi %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>çevresindeki kanallara göre yer değiştirdi, hâlâ %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>radyo listesinde taşındı: önceden sıra %1, şimdi sıra %2</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>TV listesinde taşındı: önceden sıra %1, şimdi sıra %2</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>radyo listesinde sıra %1</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>TV listesinde sıra %1</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Favori Grupları</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Boş bırakılan ad, grubun varsayılan adını geri getirir.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Grup &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>%1. grubun adında alıcının saklayamayacağı bir karakter var (Latin-1 dışında).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>En fazla %1 karakter girin.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bir tam sayı girin.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>zelEditor Yardımı</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Numaraya Taşı</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Kaydet...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Rapor kaydedilemiyor!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Metin dosyaları (*.txt);;Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Favoriler: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Radyo kanalları</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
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
        <translation>Kanal yok</translation>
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
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Kanal listesi yazdırılamıyor!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>PDF dosyası (*.pdf);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Dosya dışa aktarılamıyor!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Referansta olmayan kanallar &amp;yerinde kalsın</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>Referansta olup bu listede olmayan kanalları &amp;ekle</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralamayı Uygula</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Referansta olmayan kanallar &amp;sona gitsin</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Tarama Tablosundan Uydu Ekle</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtre</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>ad veya konum</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;Başka Dosya…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>Uydu &amp;Adı</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Kanal adı</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sıra No</translation>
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
        <translation>Aygıt:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Bu COM numarasıyla açılan seri aygıt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Transponder Bilgilerini Düzenle</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Uydu Bilgisi</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB Alt</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>ÜNİVERSAL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>TEK BANT</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB Üst</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>VARSAYILAN</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB Gücü</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>DiSEqC Anahtarı</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>YOK</translation>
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
        <translation>TP Listesi</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Kanallar</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Kanal Bilgisi</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Uydu:</translation>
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
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Bul: ad, SID veya PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Bir favori grubundaki kanalları göster</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>Tarama tablosunda şu TP&apos;ler yok:
%1

Silinsinler mi?</translation>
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
        <translation>Uydu Ekleme</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Uydu Adı Değiştirme</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uydu Silme</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Uydu Konumu Değiştirme</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>LNB Ayarı Değiştirme</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Anahtarlama Ayarı Değiştirme</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekleme</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder Düzenleme</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder Silme</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Kanal Silme</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Kanal Adı Değiştirme</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Kanal Özelliği Değiştirme</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Kanal Numarası Değiştirme</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Kanal Taşıma</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Kanal Sıralama</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Kanalları Silme</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralama Uygulama</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktarma</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Kanalları Düzenleme</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Favori Grubu Adı Değiştirme</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Geri Al %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Yinele %1</translation>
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
        <translation>Di&amp;l</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Sistem Dili</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>Dil, zelEditor yeniden başlatıldığında değişir.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>&amp;TP ve SID sütunları</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanal Listesi</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Başlık:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Kağıt:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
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
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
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
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarizasyon</translation>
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
