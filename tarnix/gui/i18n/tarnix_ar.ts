<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>حول تحديث برنامج الجهاز</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CTarnixDlg</name>
    <message>
        <source>COM PORT :</source>
        <translation>منفذ COM:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>&amp;حول هذا البرنامج...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>END</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>تحديث برنامج الجهاز</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>تم نقل 0 / 0 بايت</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>المنقضي  0 ث / المتبقي  0 ث</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>نقل البرنامج</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>خطأ إدخال/إخراج في ملف الصورة</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>خطأ إدخال/إخراج في المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>ملف الصورة غير صالح، اختر الملف الصحيح مرة أخرى!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>خطأ في العنوان</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>فشل نقل ملف الصورة</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>فشل تحديث بيانات الصورة</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>وضع 128 بايت</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> تعذر انتظار نهاية التحديث!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> تمت كتابة الذاكرة الوميضية بنجاح!</translation>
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
        <translation>تم نقل %1!u! / %2!u! بايت</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>المنقضي %1!2u! ث / المتبقي %2!2u! ث</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>جارٍ فحص ملف الصورة...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>جارٍ فحص العنوان...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>جارٍ الاتصال بالجهاز...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>جارٍ نقل بيانات الصورة...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>جارٍ تحديث بيانات الصورة...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> الخطوة 1. شغّل جهاز قياس الإشارة  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>الخطوة 2. اضغط زر نقل البرنامج على الحاسوب</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>الخطوة 3. اضغط المفتاح DOWN على جهاز قياس الإشارة</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>انتهى التحديث</translation>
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
    <name>tarnix::gui::CAboutDlg</name>
    <message>
        <source>Tarnix Version %1</source>
        <translation>Tarnix الإصدار %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>ملف جديد (*.up);;كل الملفات (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>جهاز قياس الإشارة صامت منذ %1 ث. اضغط المفتاح DOWN على الجهاز وافحص الكابل، أو اضغط إلغاء.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>جهاز قياس الإشارة صامت منذ %1 ث. افحص الكابل وتأكد أن الجهاز يعمل: يستمر النقل عندما يجيب. إلغاء يوقفه.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>جهاز قياس الإشارة صامت منذ %1 ث. ربما ما زال يكتب ذاكرته الوميضية: أبقه موصولاً بالكهرباء وانتظر تقريره، أو اضغط إلغاء.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
