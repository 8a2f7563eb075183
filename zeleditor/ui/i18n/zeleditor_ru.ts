<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>О программе zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Добавить спутник...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>&amp;Переименовать спутник...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;Удалить спутник</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Добавить спутник из &amp;таблицы сканирования...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>Об&amp;новить TP из таблицы сканирования...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Добавить т&amp;ранспондер...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>&amp;Изменить транспондер...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>Уда&amp;лить транспондер	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;Изменить канал...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>&amp;Удалить канал	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;По алфавиту</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Спутник</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Ср&amp;авнить с...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Применить по&amp;рядок из...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;Найти дубликаты...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Предпрос&amp;мотр...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>Экспорт в PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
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
        <translation>&amp;Разделы справки</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;Считать с ресивера...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>&amp;Записать в ресивер...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Информация о спутнике</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;О программе zelEditor...</translation>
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
        <translation>&amp;Канал</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>С&amp;ортировка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>Пере&amp;дача</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Открыть файл спутников</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Сохранить файл спутников</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Экспорт в файл другого формата</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Импорт из файла другого формата</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>импорт</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>Импортирован %1. Теперь в документе спутников: %2, TP: %3, каналов: %4.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Сравнить с файлом спутников</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Применить порядок из эталонного списка</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>применение порядка</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Применение порядка из %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Дубликаты каналов не найдены.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Дубликаты</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>Групп дубликатов: %1.

Удалить все каналы, кроме первого в каждой группе (всего: %2)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>удаление дубликатов</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Переместить в на&amp;чало</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Переместить в &amp;конец</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Переместить на но&amp;мер...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Блокировать</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Пропускать</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>Коди&amp;рованный</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>Применить &amp;этот порядок</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>&amp;Группы избранного...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>По&amp;дробно</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>Сп&amp;исок</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>&amp;Добавить в избранное</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>Убрать из и&amp;збранного</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Данные ресивера</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Текстовые файлы (*.txt);;База каналов JSON (*.json);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Текстовые файлы (*.txt *.csv);;База каналов JSON (*.json);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Файл спутников (*.bin);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>По &amp;спутникам</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

Ошибка файловой системы: список каналов не найден!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Всего - [Спутников:%1] - [TP:%2] - [Каналов:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
При сохранении они не попадут в файл.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся сохранить файл!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Сохранено без новой резервной копии: файл %2 оставлен без изменений.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Файл изменён. Сохранить?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся экспортировать файл!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>Не удаётся открыть %1: файл больше любого списка каналов</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Не удаётся импортировать файл!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Данные ресивера с [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>База каналов не помещается во флеш-память ресивера: удалите часть каналов и запишите снова. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Не удаётся подготовить базу каналов для ресивера: %1. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Запись успешно завершена. Перезагрузите ресивер!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Файл спутников (*.bin);;База каналов JSON (*.json);;Текстовые файлы (*.txt *.csv);;Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Переименовать спутник</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Название спутника</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Номер канала (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Добавить спутник из таблицы сканирования</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Обновить TP из таблицы сканирования</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>В %1 таблицы сканирования не установлены. В Debian и Ubuntu они входят в пакет dtv-scan-tables (sudo apt install dtv-scan-tables); таблицу, сохранённую в другом месте, можно открыть кнопкой «Другой файл…».</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Открыть таблицу сканирования</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Таблицы сканирования (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Выберите таблицу сканирования.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Название спутника не может быть пустым!</translation>
    </message>
    <message>
        <source>%1 W</source>
        <extracomment>%1 is an orbital position in degrees; W for west.</extracomment>
        <translation>%1° з. д.</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>%1 is an orbital position in degrees; E for east.</extracomment>
        <translation>%1° в. д.</translation>
    </message>
</context>
<context>
    <name>CStbTransferDlg</name>
    <message>
        <source>STB Download</source>
        <translation>Запись в ресивер</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Чтение с ресивера</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>Записи: %1 из %2</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Ресивер не отвечает уже %1 с. Проверьте, что он включён и кабель подключён: передача продолжится, как только ресивер ответит. Кнопка «Прервать» останавливает её.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>PID PMT сохраняются только в файле спутников: ресивер их не получит.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Блокировка сохраняется только в файле спутников: в ресивере ни один канал не будет заблокирован.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>Пропуск сохраняется только в файле спутников: в ресивере ни один канал не будет пропускаться.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Группы избранного сохраняются только в файле спутников: ресивер не получит избранное.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>Порядок каналов сохраняется только в файле спутников: ресивер нумерует каналы по транспондерам.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Параметры транспондера</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Ошибка ввода!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Переименовать спутник</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Добавить спутник из таблицы сканирования...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>Обновить TP из таблицы сканирования...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>На этой позиции уже есть %1.

Обновить его TP из таблицы сканирования?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>Во флеш-памяти нет места для ещё одного спутника.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>добавление спутника из таблицы сканирования</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>обновление TP из таблицы сканирования</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>Позиция [%1.%2° з. д.] уже занята!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>Позиция [%1.%2° в. д.] уже занята!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>Позиция [%1° з. д.] уже занята!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>Позиция [%1° в. д.] уже занята!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Информация о спутниках - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>Список TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Список каналов - [ТВ:%1] - [Радио:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Название спутника не может быть пустым!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Удалить этот спутник?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>Укажите долготу спутника!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>Такой TP уже есть, введите другие параметры!</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Удалить этот TP?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>По алфавиту</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>По спутникам</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>перемещение каналов</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Удалить этот канал?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Удалить эти каналы?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>удаление каналов</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>сортировку по алфавиту</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>сортировку по спутникам</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>блокировку каналов</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>разблокировку каналов</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>пропуск каналов</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>отмену пропуска каналов</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>установку признака кодирования</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>снятие признака кодирования</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Перемещение в начало</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Перемещение в конец</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Переместить на номер...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускать</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Применение этого порядка</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>перемещение на номер</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>TV:[%1]</source>
        <extracomment>%1 is the number of TV services.</extracomment>
        <translation>ТВ:[%1]</translation>
    </message>
    <message>
        <source>Radio:[%1]</source>
        <translation>Радио:[%1]</translation>
    </message>
    <message>
        <source>Satellite:  %1</source>
        <extracomment>%1 is the satellite&apos;s name.</extracomment>
        <translation>Спутник:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Название канала не может быть пустым!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Различие</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 содержит ту же базу каналов, что и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n различие: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
            <numerusform>%n различия: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
            <numerusform>%n различий: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n различие: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
            <numerusform>%n различия: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
            <numerusform>%n различий: что %1 добавляет (+), удаляет (-) и изменяет (~) по сравнению с %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>Добавлен 1 TP, уже есть: %2, пропущено: %3</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>Добавлено TP: %1, уже есть: %2, пропущено: %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>пропущена строка %1, %2: тот же TP, что и в строке %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>пропущена строка %1, %2: во флеш-памяти не осталось места</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>пропущена строка %1: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>пропущена 1 запись другого стандарта вещания (не DVB-S и не DVB-S2)</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>пропущено записей другого стандарта вещания (не DVB-S и не DVB-S2): %1</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>удалён: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>нет в таблице: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: ключ &quot;%2&quot; встречается дважды в одном объекте</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: не является объектом</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: неизвестное поле &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: поле &quot;raw&quot; должно быть строкой из шестнадцатеричных цифр длиной %2</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: поле &quot;raw&quot; содержит символ, который не является шестнадцатеричной цифрой</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: поле &quot;%2&quot; должно быть целым числом от %3 до %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: поле &quot;name&quot; должно быть строкой из символов Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: название &quot;%2&quot; слишком длинное (максимум байт: %3)</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: поле &quot;name&quot; содержит символ NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: поле &quot;%2&quot; должно быть true или false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: поле &quot;%2&quot; должно быть массивом номеров групп от 1 до %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: поле &quot;%2&quot; должно быть строкой</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: поле &quot;%2&quot; равно &quot;%3&quot;, но по полям raw у этого значения нет названия</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: поле &quot;%2&quot; равно &quot;%3&quot;, но по полям raw это &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: поле &quot;%2&quot; содержит &quot;%3&quot; — такое название неизвестно</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>поле &quot;%1&quot; должно быть массивом</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: поле &quot;%2&quot; не согласуется с битами атрибутов в &quot;attr&quot; или &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>в &quot;favourites&quot; групп: %1, а допускается не более %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: sat_id %2 уже занят предыдущим спутником, поэтому TP этого спутника не загрузятся</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>каналов: %1, а таблица каналов вмещает не более %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: у спутника с sat_id %2 нет TP с tp_id %3</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: таблица каналов заполнена</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: файл больше любой базы каналов (%2 МиБ)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: ошибка в структуре JSON: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>база каналов должна быть объектом JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>Не удаётся разместить 1 строку, поэтому ничего не импортировано:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>Не удаётся разместить строк: %1, поэтому ничего не импортировано:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>а также строки %1 и ещё %2</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>а также строки %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Максимальное число спутников в ресивере — %1, а в этой базе их %2. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Максимальное суммарное число спутников, TP и каналов в ресивере — %1, а в этой базе их %2. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>файл %1 не удалось открыть (его содержимое не совпадает с контрольной суммой)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>в файле %1 не удаётся прочитать число записей</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>не удалось прочитать записи TP (%1 из %2)</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>не удалось прочитать записи каналов (%3 из %4)</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>не удалось прочитать записи TP (%1 из %2) и записи каналов (%3 из %4)</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>не удалось прочитать названия групп избранного</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>не удалось прочитать записи TP (%1 из %2) и названия групп избранного</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>не удалось прочитать записи каналов (%3 из %4) и названия групп избранного</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>не удалось прочитать записи TP (%1 из %2), записи каналов (%3 из %4) и названия групп избранного</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>не удаётся создать файлы базы каналов в образе флеш-памяти</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>база каналов не помещается во флеш-память</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>не удаётся подключить файловую систему образа</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>размер %1 Б — слишком мал для файла спутников (нужно %2 Б)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: размер %2 Б — слишком мал для файла спутников (нужно %3 Б)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: ошибка файловой системы, база каналов не найдена</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: нет строк с каналами</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Доступ запрещён: добавьте своего пользователя в группу %1 и заново войдите в систему.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>Не удаётся открыть %1!
Доступ запрещён: добавьте своего пользователя в группу %2 и заново войдите в систему.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>Порт занят: его использует другая программа.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>Не удаётся открыть %1!
Порт занят: его использует другая программа.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>Устройство не является последовательным портом.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>Не удаётся открыть %1!
Устройство не является последовательным портом.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Устройство не найдено.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>Не удаётся открыть %1!
Устройство не найдено.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>Не удаётся открыть %1!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Это не порт: укажите порт от COM1 до COM256 или путь к устройству.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Не удаётся открыть %1!
Это не порт: укажите порт от COM1 до COM256 или путь к устройству.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>Связь через порт %1 потеряна!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Приём файла данных.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Подключение к ресиверу...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>Ресивер на порту %1 не ответил за %2 с!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Ресивер завершил передачу, не сообщив число записей. Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Ресивер завершил передачу раньше времени (получено записей: %1, заявлено: %2). Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Ресивер передал каналов: %1, а редактор вмещает не более %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Ресивер передал TP и каналы, не относящиеся ни к одному из переданных спутников (TP: %1, каналов: %2): возможно, записи повреждены при передаче по кабелю. Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Ресивер передал два спутника с одинаковым номером: возможно, записи повреждены при передаче по кабелю. Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>Ресивер на порту %1 ничего не передаёт уже %2 с (получено записей: %3). Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Ресивер на порту %1 ничего не передаёт уже %2 с (получено записей: %3, заявлено: %4). Ничего не изменено; повторите чтение с ресивера.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Данные успешно считаны!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер ответил кодом %1 на передачу спутника %2 из %3: он не подтвердил приём и не запросил повтор. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер на порту %1 не ответил на передачу спутника %3 из %4 за %2 с. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер ответил кодом %1 на передачу TP %2 из %3: он не подтвердил приём и не запросил повтор. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер на порту %1 не ответил на передачу TP %3 из %4 за %2 с. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер ответил кодом %1 на передачу канала %2 из %3: он не подтвердил приём и не запросил повтор. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер на порту %1 не ответил на передачу канала %3 из %4 за %2 с. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер ответил кодом %1 на пакет с числом записей: он не подтвердил приём и не запросил повтор. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Ресивер на порту %1 не ответил на пакет с числом записей за %2 с. Запись в ресивер прервана. В ресивере может остаться только часть базы; повторите запись в ресивер.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Передача завершена!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>не удаётся записать %1: это не обычный файл</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>не удаётся записать %1: папка %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>не удаётся создать временный файл рядом с %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 (символическая ссылка)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 (папка)</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 (не обычный файл)</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>не удаётся прочитать %1, чтобы сохранить резервную копию %2: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>группа избранного %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>длина строки (символов: %1) больше, чем у любой допустимой строки</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>неизвестный столбец %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>столбец %1 встречается дважды</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>нет столбца %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>столбцов: %1, а ожидается: %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>название %1 слишком длинное (максимум символов: %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>в столбце %1 есть символ NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>в столбце %1 есть символ, который ресивер не может сохранить (не из Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>в столбце %1 значение %2, а должно быть число от %3 до %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>в столбце %1 значение %2, а должно быть 0 или 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>в столбце Favourites значение %1, а должны быть номера групп от 1 до %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>в столбце Polarisation значение %1, а должно быть Horizontal или Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>в столбце Type значение %1, а должно быть V или R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>радиоканал (R) с VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>ТВ-канал (V) с VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>нет спутника с названием %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>на спутнике %2 нет %1</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>%1 нет ни на одном спутнике</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 есть на нескольких спутниках (%2: %3); укажите нужный спутник в столбце Satellite</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>каналов больше, чем вмещает таблица каналов (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: строка %2: %3 (других ошибок: %4)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: строка %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>частота &quot;%1&quot; не является целым числом</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>частота %1 кГц вне диапазона от 1 до 99999 МГц</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>символьная скорость &quot;%1&quot; не является целым числом</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>символьная скорость %1 Симв/с вне диапазона от 1 до 99999 кСимв/с</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>поляризация &quot;%1&quot; не входит в число H, V, L, R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>в названии секции нет закрывающей скобки ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>строка не имеет вида KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>значение перед первой секцией [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>в записи не указан DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>в записи нет %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; не является названием стандарта вещания</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>в строке транспондера должны быть частота, поляризация и символьная скорость</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 не является таблицей сканирования: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>в файле нет ни одного читаемого транспондера DVB-S или DVB-S2 (записей других стандартов вещания: %1)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>в файле нет ни одного читаемого транспондера DVB-S или DVB-S2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>в файле нет ни одного читаемого транспондера DVB-S или DVB-S2 (записей других стандартов вещания: %1); строка %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>в файле нет ни одного читаемого транспондера DVB-S или DVB-S2; строка %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>в файле нет ни одной записи</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>строка %1 не является ни секцией [CHANNEL], ни строкой вида &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>размер файла больше %1 МиБ</translation>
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
        <translation>байты записи вне именованных полей</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>спутник %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 на спутнике %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>канал %1 (SID %2) на TP %3 %4 спутника %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>TP: %1, каналов: %2</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 кСимв/с, каналов: %2</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>порядок каналов</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>порядок внутри списков ТВ- и радиоканалов сохранён, но они чередуются по-другому</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>перемещён: было — %1, стало — %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>перемещён относительно соседних каналов, позиция не изменилась: %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>перемещён с позиции %1 на позицию %2 в списке радиоканалов</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>перемещён с позиции %1 на позицию %2 в списке ТВ-каналов</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>позиция %1 в списке радиоканалов</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>позиция %1 в списке ТВ-каналов</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Пустое название возвращает группе название по умолчанию.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Группа &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>Название группы %1 содержит символ, который ресивер не может сохранить (не Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введите не более %1 символов.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>Справка zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Переместить на номер</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Не удаётся сохранить отчёт!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Текстовые файлы (*.txt);;Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Избранное: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Радиоканалы</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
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
        <translation>Нет каналов</translation>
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
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Не удаётся напечатать список каналов!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>Файл PDF (*.pdf);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Не удаётся экспортировать файл!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Каналы, которых нет в эталоне, &amp;остаются на своих местах</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>&amp;Добавить каналы эталона, которых нет в этом списке</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Каналы, которых нет в эталоне, переносятся в &amp;конец</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Добавить спутник из таблицы сканирования</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Фильтр</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>название или позиция</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>Д&amp;ругой файл…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Название спутника</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Название канала</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Номер</translation>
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
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Последовательный порт, который открывается под этим номером COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Параметры транспондера</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Симв. скорость</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>кСимв/с</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Информация о спутнике</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB нижний</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>УНИВЕРСАЛЬНЫЙ</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>ОДИНОЧНЫЙ</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB верхний</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 кГц</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 кГц</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Питание LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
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
        <translation>12 В</translation>
    </message>
    <message>
        <source>TP List</source>
        <translation>Список TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Каналы</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Информация о канале</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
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
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Поиск: название, SID или PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Показать каналы одной группы избранного</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>В таблице сканирования нет этих TP:
%1

Удалить их?</translation>
    </message>
    <message>
        <source>%1 V %2 kS/s</source>
        <extracomment>A TP: %1 its frequency, V for vertical, %2 its symbol rate.</extracomment>
        <translation>%1 V %2 кСимв/с</translation>
    </message>
    <message>
        <source>%1 H %2 kS/s</source>
        <translation>%1 H %2 кСимв/с</translation>
    </message>
</context>
<context>
    <name>ui::EditHistory</name>
    <message>
        <source>Add Satellite</source>
        <translation>добавление спутника</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>переименование спутника</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>удаление спутника</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>изменение позиции спутника</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>настройку LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>настройку переключения</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>добавление транспондера</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>изменение транспондера</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>удаление транспондера</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>удаление канала</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>переименование канала</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>изменение флага канала</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>изменение номера канала</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>перемещение канала</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>сортировку каналов</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>удаление каналов</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>применение порядка</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>импорт</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>изменение каналов</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>переименование группы избранного</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Повторить %1</translation>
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
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>Язык сменится после перезапуска zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Столбцы &amp;TP и SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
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
        <translation>Кодир.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блок.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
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
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Симв. скорость</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Поляризация</translation>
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
