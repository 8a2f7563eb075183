<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>حول zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;إضافة قمر...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>إعادة &amp;تسمية القمر...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;حذف القمر</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>إضافة قمر من &amp;جدول البحث...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>تحديث ترددات &amp;TP من جدول البحث...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>إضافة &amp;تردد...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>&amp;تعديل التردد...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>حذف &amp;التردد	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;تعديل القناة...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>&amp;حذف القناة	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>تحريك لأ&amp;على</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>تحريك لأ&amp;سفل</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;أبجدي</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;القمر</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;استيراد...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;تصدير...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;مقارنة مع...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>تطبيق &amp;الترتيب من...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;بحث عن المكررات...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;معاينة الطباعة...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>تصدير PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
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
        <translation>&amp;موضوعات التعليمات</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;قراءة من الرسيفر...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>إ&amp;رسال إلى الرسيفر...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>معلومات القمر</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>القنوات الإذاعية</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;حول zelEditor...</translation>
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
        <translation>&amp;القنوات</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;ترتيب</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;نقل البيانات</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;شريط الحالة</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>تحميل ملف الأقمار</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>حفظ ملف الأقمار</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>تصدير إلى صيغ ملفات أخرى</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>استيراد من صيغ ملفات أخرى</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>تم استيراد %1: أصبح المستند يحتوي على الأقمار: %2، ترددات TP: %3، القنوات: %4.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>مقارنة مع ملف أقمار</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>تطبيق الترتيب من قائمة مرجعية</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>تطبيق الترتيب من %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>لا توجد قنوات مكررة.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>القنوات المكررة</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>عدد مجموعات القنوات المكررة: %1.

هل تريد حذف الكل باستثناء الأولى من كل مجموعة (عدد القنوات: %2)؟</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>حذف المكررات</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>نقل إلى ال&amp;بداية</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>نقل إلى ال&amp;نهاية</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>نقل إلى &amp;رقم...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;قفل</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>ت&amp;خطي</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>&amp;مشفرة</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>تطبيق &amp;هذا الترتيب</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>مجموعات ال&amp;مفضلة...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;تفاصيل</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;قائمة</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>إ&amp;ضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>إ&amp;زالة من المفضلة</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>بيانات الرسيفر</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>ملفات نصية (*.txt);;قاعدة قنوات JSON (*.json);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>ملفات نصية (*.txt *.csv);;قاعدة قنوات JSON (*.json);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>ملف الأقمار (*.bin);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>حسب ال&amp;قمر</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

نظام الملفات تالف: لا توجد قائمة قنوات!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>الذاكرة غير كافية!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>الإجمالي - [الأقمار:%1] - [TP:%2] - [القنوات:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
لن يتضمنها الملف عند حفظه.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذر حفظ الملف!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

تم الحفظ دون نسخة احتياطية جديدة: بقي الملف %2 كما هو.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

تم تغيير الملف، هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذر تصدير الملف!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>تعذر فتح %1: الملف أكبر من أي قائمة قنوات</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>تعذر استيراد الملف!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>بيانات الرسيفر من [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>قاعدة البيانات لا تتسع في ذاكرة الفلاش في الرسيفر: احذف بعض القنوات ثم أعد الإرسال. لم يُرسَل أي شيء.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>تعذر تجهيز قاعدة البيانات للرسيفر: %1. لم يُرسَل أي شيء.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>تم الإرسال بنجاح، يرجى إعادة تشغيل الرسيفر!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>ملف الأقمار (*.bin);;قاعدة قنوات JSON (*.json);;ملفات نصية (*.txt *.csv);;كل الملفات (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>رقم القناة (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>إضافة قمر من جدول البحث</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>تحديث ترددات TP من جدول البحث</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>لا توجد جداول بحث مثبتة في %1. في Debian و Ubuntu تأتي مع الحزمة dtv-scan-tables (sudo apt install dtv-scan-tables)؛ ويُفتح الجدول المحفوظ في مكان آخر عبر «ملف آخر…».</translation>
    </message>
    <message>
        <source> or </source>
        <translation> أو </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>فتح جدول بحث</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>جداول البحث (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>يرجى اختيار جدول بحث.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>لا يمكن أن يكون اسم القمر فارغًا!</translation>
    </message>
    <message>
        <source>%1 W</source>
        <extracomment>%1 is an orbital position in degrees; W for west.</extracomment>
        <translation>%1° غربًا</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>%1 is an orbital position in degrees; E for east.</extracomment>
        <translation>%1° شرقًا</translation>
    </message>
</context>
<context>
    <name>CStbTransferDlg</name>
    <message>
        <source>STB Download</source>
        <translation>إرسال إلى الرسيفر</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>قراءة من الرسيفر</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>السجل %1 من %2</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>لم يستجب الرسيفر منذ %1 ثانية. تأكد من أنه قيد التشغيل وأن الكابل موصول: يُستأنف النقل عندما يستجيب الرسيفر. زر «إيقاف» ينهي النقل.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>معرّفات PMT PID تُحفظ في ملف الأقمار فقط: لن يستلم الرسيفر أيًّا منها.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>القفل يُحفظ في ملف الأقمار فقط: لن تكون أي قناة مقفلة في الرسيفر.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>التخطي يُحفظ في ملف الأقمار فقط: لن يتم تخطي أي قناة في الرسيفر.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>مجموعات المفضلة تُحفظ في ملف الأقمار فقط: لن يستلم الرسيفر أي مفضلة.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>ترتيب القنوات يُحفظ في ملف الأقمار فقط: يرقّم الرسيفر القنوات ترددًا تلو الآخر.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>إضافة بيانات التردد</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>تعديل بيانات التردد</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>خطأ في الإدخال!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف القمر</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>إضافة قمر من جدول البحث...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>تحديث ترددات TP من جدول البحث...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف التردد</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل التردد</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>القمر %1 موجود بالفعل في هذا الموقع.

هل تريد تحديث ترددات TP الخاصة به من جدول البحث؟</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>لا توجد مساحة كافية في ذاكرة الفلاش لإضافة قمر آخر.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>إضافة قمر من جدول البحث</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>تحديث ترددات TP من جدول البحث</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>يوجد قمر بالفعل في الموقع [%1.%2° غربًا]!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>يوجد قمر بالفعل في الموقع [%1.%2° شرقًا]!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>يوجد قمر بالفعل في الموقع [%1° غربًا]!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>يوجد قمر بالفعل في الموقع [%1° شرقًا]!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>القنوات الإذاعية</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>معلومات الأقمار - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>قائمة TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>قائمة القنوات - [تلفزيون:%1] - [راديو:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>لا يمكن أن يكون اسم القمر فارغًا!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>هل تريد حذف هذا القمر؟</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>لا يمكن ترك درجة الموقع فارغة!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>تردد TP مكرر، يرجى إعادة الإدخال!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>هل تريد حذف هذا التردد؟</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>تعديل القناة</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>حذف القناة</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>أبجدي</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>حسب القمر</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>نقل القنوات</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>هل تريد حذف هذه القناة؟</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>هل تريد حذف هذه القنوات؟</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>حذف القنوات</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>ترتيب أبجدي</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>ترتيب حسب القمر</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>قفل القنوات</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>إلغاء قفل القنوات</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>تخطي القنوات</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>إلغاء تخطي القنوات</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>تعيين التشفير</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>إلغاء التشفير</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى البداية</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>نقل إلى النهاية</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>نقل إلى رقم...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>تطبيق هذا الترتيب</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>نقل إلى رقم</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>TV:[%1]</source>
        <extracomment>%1 is the number of TV services.</extracomment>
        <translation>تلفزيون:[%1]</translation>
    </message>
    <message>
        <source>Radio:[%1]</source>
        <translation>راديو:[%1]</translation>
    </message>
    <message>
        <source>Satellite:  %1</source>
        <extracomment>%1 is the satellite&apos;s name.</extracomment>
        <translation>القمر:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1، %2، %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>القمر:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>لا يمكن أن يكون اسم القناة فارغًا!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>مقارنة مع %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>يحتوي %1 على قائمة القنوات نفسها الموجودة في %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>لا توجد فروق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>فرق واحد: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>فرقان: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فروق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فرقًا: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فرق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>لا توجد فروق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>فرق واحد: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>فرقان: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فروق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فرقًا: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
            <numerusform>%n فرق: ما يضيفه %1 (+) وما يحذفه (-) وما يغيّره (~) مقارنةً بـ %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>الذاكرة غير كافية!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>تمت إضافة تردد TP واحد، الموجودة مسبقًا: %2، المتخطاة: %3</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>ترددات TP المضافة: %1، الموجودة مسبقًا: %2، المتخطاة: %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>تم تخطي السطر %1، %2: تردد TP نفسه الموجود في السطر %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>تم تخطي السطر %1، %2: لا توجد مساحة متبقية في ذاكرة الفلاش</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>تم تخطي السطر %1: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>تم تخطي إدخال واحد لنظام بث غير DVB-S و DVB-S2</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>تم تخطي إدخالات لأنظمة بث غير DVB-S و DVB-S2، عددها: %1</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>تم الحذف: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>غير موجود في الجدول: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: المفتاح &quot;%2&quot; مكرر في الكائن نفسه</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: ليس كائنًا</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: حقل غير معروف &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: يجب أن يكون &quot;raw&quot; سلسلة من الأرقام الست عشرية عددها %2</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: يحتوي &quot;raw&quot; على حرف ليس رقمًا ست عشريًا</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: يجب أن يكون &quot;%2&quot; عددًا صحيحًا من %3 إلى %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: يجب أن يكون &quot;name&quot; سلسلة من أحرف Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: الاسم &quot;%2&quot; أطول من الحد الأقصى (عدد البايتات: %3)</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: يحتوي &quot;name&quot; على الحرف NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: يجب أن تكون قيمة &quot;%2&quot; إما true أو false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: يجب أن يكون &quot;%2&quot; مصفوفة من أرقام المجموعات من 1 إلى %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: يجب أن يكون &quot;%2&quot; سلسلة نصية</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: قيمة &quot;%2&quot; هي &quot;%3&quot; لكن الحقول الخام (raw) لا تقابل أي اسم</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: قيمة &quot;%2&quot; هي &quot;%3&quot; لكن الحقول الخام (raw) تشير إلى &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: يحتوي &quot;%2&quot; على &quot;%3&quot;، وهو ليس اسمًا معروفًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>يجب أن يكون &quot;%1&quot; مصفوفة</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: لا يتوافق &quot;%2&quot; مع بتات الخصائص في &quot;attr&quot; أو &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>عدد المجموعات في &quot;favourites&quot; هو %1، وهذا أكثر من الحد الأقصى %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: المعرّف sat_id %2 مستخدم لقمر سابق، لذا لن تُحمَّل ترددات TP الخاصة بهذا القمر</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>عدد القنوات %1، وهذا أكثر من سعة جدول القنوات (%2)</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: لا يوجد تردد TP بالمعرّف tp_id %3 في القمر ذي المعرّف sat_id %2</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: جدول القنوات ممتلئ</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: الملف أكبر من أي قاعدة قنوات (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: بنية JSON غير صالحة: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>يجب أن تكون قاعدة البيانات كائن JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>حقل غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>تعذر إدراج سطر واحد، لذلك لم يتم استيراد أي شيء:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>عدد الأسطر التي تعذر إدراجها: %1، لذلك لم يتم استيراد أي شيء:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>والأسطر %1 و%2 أخرى</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>والأسطر %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>الحد الأقصى لعدد الأقمار في الرسيفر هو %1، وقاعدة البيانات هذه تحتوي على %2. لم يُرسَل أي شيء.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>الحد الأقصى للعدد الإجمالي للأقمار وترددات TP والقنوات في الرسيفر هو %1، وقاعدة البيانات هذه تحتوي على %2. لم يُرسَل أي شيء.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>تعذر فتح الملف %1 (محتواه لا يطابق المجموع الاختباري)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>لا يحتوي الملف %1 على عدد سجلات قابل للقراءة</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>تعذرت قراءة %1 من أصل %2 من سجلات TP</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>تعذرت قراءة %3 من أصل %4 من سجلات القنوات</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>تعذرت قراءة %1 من أصل %2 من سجلات TP و%3 من أصل %4 من سجلات القنوات</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>تعذرت قراءة أسماء مجموعات المفضلة</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>تعذرت قراءة %1 من أصل %2 من سجلات TP وأسماء مجموعات المفضلة</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>تعذرت قراءة %3 من أصل %4 من سجلات القنوات وأسماء مجموعات المفضلة</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>تعذرت قراءة %1 من أصل %2 من سجلات TP و%3 من أصل %4 من سجلات القنوات وأسماء مجموعات المفضلة</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>تعذر إنشاء ملفات قاعدة البيانات في صورة الفلاش</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>قاعدة البيانات لا تتسع في ذاكرة الفلاش</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>تعذر فتح نظام الملفات في صورة الفلاش</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>حجم الملف %1 بايت، وهو أصغر من حجم ملف الأقمار (%2 بايت)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: حجم الملف %2 بايت، وهو أصغر من حجم ملف الأقمار (%3 بايت)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: نظام الملفات غير صالح، ولا توجد قاعدة قنوات</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: لا توجد أسطر للقنوات</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>الوصول مرفوض: أضف مستخدمك إلى المجموعة %1 ثم سجّل الدخول من جديد.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>تعذر فتح %1!
الوصول مرفوض: أضف مستخدمك إلى المجموعة %2 ثم سجّل الدخول من جديد.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>المنفذ مشغول: يستخدمه برنامج آخر.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>تعذر فتح %1!
المنفذ مشغول: يستخدمه برنامج آخر.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>الجهاز ليس منفذًا تسلسليًا.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>تعذر فتح %1!
الجهاز ليس منفذًا تسلسليًا.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>الجهاز غير موجود.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>تعذر فتح %1!
الجهاز غير موجود.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>تعذر فتح %1!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>هذا ليس منفذًا: استخدم منفذًا من COM1 إلى COM256 أو مسار الجهاز.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>تعذر فتح %1!
هذا ليس منفذًا: استخدم منفذًا من COM1 إلى COM256 أو مسار الجهاز.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>انقطع الاتصال عبر المنفذ %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
جارٍ استقبال ملف البيانات.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>جارٍ الاتصال بالرسيفر...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>لم يستجب الرسيفر على المنفذ %1 خلال %2 ث!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>أنهى الرسيفر الإرسال دون أن يعلن عدد السجلات التي يرسلها. لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>أنهى الرسيفر الإرسال بعد %1 من أصل %2 من السجلات التي أعلن عنها. لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>عدد القنوات التي أرسلها الرسيفر %1، والحد الأقصى الذي يتسع له البرنامج %2. لم يتغير أي شيء.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>أرسل الرسيفر ترددات TP وقنوات لا تتبع أي قمر أرسله (ترددات TP: %1، القنوات: %2): ربما تلفت السجلات أثناء النقل عبر الكابل. لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>أرسل الرسيفر قمرين بالرقم نفسه: ربما تلفت السجلات أثناء النقل عبر الكابل. لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>توقف الرسيفر على المنفذ %1 عن الإرسال منذ %2 ث (السجلات المستلمة: %3). لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>توقف الرسيفر على المنفذ %1 عن الإرسال منذ %2 ث بعد %3 من أصل %4 من السجلات التي أعلن عنها. لم يتغير أي شيء؛ أعد القراءة من الرسيفر.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
تمت قراءة البيانات بنجاح!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>ردّ الرسيفر بالرمز %1 على القمر رقم %2 من أصل %3، فلم يقبله ولم يطلب إعادته. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>لم يستجب الرسيفر على المنفذ %1 للقمر رقم %3 من أصل %4 خلال %2 ث. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>ردّ الرسيفر بالرمز %1 على تردد TP رقم %2 من أصل %3، فلم يقبله ولم يطلب إعادته. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>لم يستجب الرسيفر على المنفذ %1 لتردد TP رقم %3 من أصل %4 خلال %2 ث. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>ردّ الرسيفر بالرمز %1 على القناة رقم %2 من أصل %3، فلم يقبله ولم يطلب إعادته. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>لم يستجب الرسيفر على المنفذ %1 للقناة رقم %3 من أصل %4 خلال %2 ث. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>ردّ الرسيفر بالرمز %1 على حزمة عدد السجلات، فلم يقبلها ولم يطلب إعادتها. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>لم يستجب الرسيفر على المنفذ %1 لحزمة عدد السجلات خلال %2 ث. توقف الإرسال إلى الرسيفر. قد يحتوي الرسيفر على جزء فقط من قاعدة البيانات؛ أعد الإرسال إلى الرسيفر.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>اكتمل الإرسال!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذرت الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>تعذرت الكتابة إلى %1: ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>تعذرت الكتابة إلى %1: المجلد %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>تعذر إنشاء ملف مؤقت بجانب %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>تعذر استبدال %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 (رابط رمزي)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 (مجلد)</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 (ليس ملفًا عاديًا)</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>تعذرت قراءة %1 لحفظه كنسخة احتياطية باسم %2: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>مجموعة المفضلة %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>عدد أحرف السطر %1، وهو أطول من أي سطر صالح</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>حقل بين علامتي اقتباس غير مغلق</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>عمود غير معروف %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>العمود %1 مكرر</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>لا يوجد العمود %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>عدد الأعمدة %1، والعدد المتوقع %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>الاسم %1 أطول من الحد الأقصى (عدد الأحرف: %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>يحتوي العمود %1 على الحرف NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>يحتوي العمود %1 على حرف لا يستطيع الرسيفر تخزينه (ليس من Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>قيمة العمود %1 هي %2، وليست رقمًا من %3 إلى %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>قيمة العمود %1 هي %2، وليست 0 أو 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>قيمة العمود Favourites هي %1، وليست أرقام مجموعات من 1 إلى %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>قيمة العمود Polarisation هي %1، وليست Horizontal أو Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>قيمة العمود Type هي %1، وليست V أو R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>قناة إذاعية (R) لها VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>قناة تلفزيونية (V) لها VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>لا يوجد قمر باسم %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>لا يوجد التردد %1 على القمر %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>التردد %1 غير موجود على أي قمر</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>التردد %1 موجود على أكثر من قمر (عددها %2: %3)؛ حدِّد القمر في العمود Satellite</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>عدد القنوات أكبر من سعة جدول القنوات (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: السطر %2: %3 (أخطاء أخرى: %4)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: السطر %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>التردد &quot;%1&quot; ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>التردد %1 kHz خارج النطاق من 1 إلى 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>معدل الترميز &quot;%1&quot; ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>معدل الترميز %1 S/s خارج النطاق من 1 إلى 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>الاستقطاب &quot;%1&quot; ليس أيًّا من H أو V أو L أو R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>اسم القسم ينقصه القوس الختامي ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>السطر ليس بالصيغة KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>قيمة قبل أول قسم [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>لا يحدد الإدخال قيمة DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>لا يحتوي الإدخال على %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; ليس اسم نظام بث</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>يجب أن يحتوي سطر التردد على التردد والاستقطاب ومعدل الترميز</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 ليس جدول بحث: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>لا يحتوي الملف على أي تردد DVB-S أو DVB-S2 قابل للقراءة (إدخالات أنظمة بث أخرى: %1)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>لا يحتوي الملف على أي تردد DVB-S أو DVB-S2 قابل للقراءة</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>لا يحتوي الملف على أي تردد DVB-S أو DVB-S2 قابل للقراءة (إدخالات أنظمة بث أخرى: %1)؛ السطر %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>لا يحتوي الملف على أي تردد DVB-S أو DVB-S2 قابل للقراءة؛ السطر %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>لا يحتوي الملف على أي إدخالات</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>السطر %1 ليس قسم [CHANNEL] ولا سطرًا بصيغة &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>حجم الملف أكبر من %1 MiB</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>unnamed stored bytes</source>
        <translation>بايتات مخزنة خارج الحقول المسماة</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>القمر %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>تردد TP %1 %2 على القمر %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>القناة %1 (SID %2) على تردد TP %3 %4 للقمر %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>ترددات TP: %1، القنوات: %2</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s، القنوات: %2</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>ترتيب القنوات</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>تحتفظ قائمتا القنوات التلفزيونية والإذاعية بترتيبهما، لكنهما تتداخلان بشكل مختلف</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>نُقلت من %1 إلى %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>نُقلت بالنسبة إلى القنوات المجاورة، ولا تزال في %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>نُقلت من الموضع %1 إلى الموضع %2 في قائمة القنوات الإذاعية</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>نُقلت من الموضع %1 إلى الموضع %2 في قائمة القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>الموضع %1 في قائمة القنوات الإذاعية</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>الموضع %1 في قائمة القنوات التلفزيونية</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>مجموعات المفضلة</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>الاسم الفارغ يعيد إلى المجموعة اسمها الافتراضي.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>المجموعة &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>يحتوي اسم المجموعة %1 على حرف لا يستطيع الرسيفر تخزينه (ليس من Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>أدخل %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>أدخل عددًا صحيحًا.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>تعليمات zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>نقل إلى رقم</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;حفظ...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>حفظ التقرير</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>تعذر حفظ التقرير!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>ملفات نصية (*.txt);;كل الملفات (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>المفضلة: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>القنوات الإذاعية</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحة %1 من %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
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
        <translation>لا توجد قنوات</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>تعذرت طباعة قائمة القنوات!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>ملف PDF (*.pdf);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>تعذر تصدير الملف!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>القنوات غير الموجودة في المرجع &amp;تبقى في أماكنها</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>إ&amp;ضافة قنوات المرجع غير الموجودة في هذه القائمة</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>القنوات غير الموجودة في المرجع تنتقل إلى &amp;النهاية</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>إضافة قمر من جدول البحث</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;تصفية</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>الاسم أو الموقع</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;ملف آخر…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;اسم القمر</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>تعديل القناة</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>اسم القناة</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الرقم</translation>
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
        <translation>الجهاز:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>المنفذ التسلسلي الذي يفتحه رقم COM هذا</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>تعديل بيانات التردد</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>معلومات القمر</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>اسم القمر</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>East</source>
        <translation>شرق</translation>
    </message>
    <message>
        <source>West</source>
        <translation>غرب</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB منخفض</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>مفرد</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB مرتفع</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22KHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>تغذية LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>مفتاح DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>بدون</translation>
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
        <translation>قائمة TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>القنوات</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>معلومات القناة</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>القمر:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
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
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>بحث: الاسم أو SID أو PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>عرض قنوات مجموعة مفضلة واحدة</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… و%1 أخرى</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>جدول البحث لا يحتوي على ترددات TP التالية:
%1

هل تريد حذفها؟</translation>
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
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف القمر</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>موقع القمر</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>إعدادات LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>إعدادات التبديل</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل التردد</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف التردد</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>حذف القناة</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>إعادة تسمية القناة</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>خاصية القناة</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>نقل القناة</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>ترتيب القنوات</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>حذف القنوات</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>تعديل القنوات</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;تراجع %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>إ&amp;عادة %1</translation>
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
        <translation>&amp;اللغة</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>تتغير اللغة عند إعادة تشغيل zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>أعمدة &amp;TP و SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;العنوان:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;الورق:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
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
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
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
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>الاستقطاب</translation>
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
