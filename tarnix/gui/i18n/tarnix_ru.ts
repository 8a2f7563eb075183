<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>О программе обновления ПО</translation>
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
        <translation>COM-ПОРТ:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>ФАЙЛ:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ВЫХОД</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Передано 0 / 0 байт</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Прошло  0 с / Осталось  0 с</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>ПЕРЕДАТЬ ПО</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>Ошибка ввода-вывода файла прошивки</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Ошибка ввода-вывода последовательного порта</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>Файл прошивки неверен, выберите правильный файл!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Ошибка адреса</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Не удалось передать файл прошивки</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Не удалось обновить данные прошивки</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>Режим 128 байт</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Не удалось дождаться конца обновления!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Флеш-память успешно записана!</translation>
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
        <translation>Передано %1!u! / %2!u! байт</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Прошло %1!2u! с / Осталось %2!2u! с</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Проверка файла прошивки...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Проверка адреса...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Подключение к прибору...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Передача данных прошивки...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Обновление данных прошивки...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Шаг 1. Включите сатфайндер  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Шаг 2. Нажмите на ПК кнопку ПЕРЕДАТЬ ПО</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Шаг 3. Нажмите на сатфайндере клавишу DOWN</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Обновление завершено</translation>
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
        <translation>Tarnix, версия %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Новый файл (*.up);;Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Сатфайндер не отвечает уже %1 с. Нажмите на нём клавишу DOWN и проверьте кабель или нажмите ОТМЕНА.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Сатфайндер не отвечает уже %1 с. Проверьте кабель и что прибор включён: передача продолжится, как только он ответит. ОТМЕНА прерывает её.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Сатфайндер не отвечает уже %1 с. Возможно, он ещё записывает флеш-память: не выключайте его и дождитесь сообщения или нажмите ОТМЕНА.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
