<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>Acerca de zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Añadir satélite...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>&amp;Renombrar satélite...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;Eliminar satélite</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Añadir satélite desde tabla de esca&amp;neo...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>Act&amp;ualizar TP desde tabla de escaneo...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Añadir trans&amp;pondedor...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>Edi&amp;tar transpondedor...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>E&amp;liminar transpondedor	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;Editar canal...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>E&amp;liminar canal	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alfabético</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satélite</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Aplicar or&amp;den de...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;Buscar duplicados...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>Exportar PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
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
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;Leer del receptor...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>&amp;Enviar al receptor...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Información del satélite</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>&amp;Acerca de zelEditor...</translation>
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
        <translation>&amp;Canal</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Transmisión</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Abrir archivo de satélites</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Guardar archivo de satélites</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Exportar a otro formato</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Importar de otro formato</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>Importado %1: el documento contiene ahora %2 satélites, %3 TP y %4 canales.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Comparar con archivo de satélites</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Aplicar el orden de una lista de referencia</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Aplicar orden de %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>No hay canales duplicados.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>%1 grupos de duplicados.

¿Eliminar todos menos el primero de cada grupo (%2 canales)?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover al &amp;principio</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mover al &amp;final</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Mover al &amp;número...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Bloq&amp;ueo</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Sal&amp;tar</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>&amp;CAS</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>Aplicar es&amp;te orden</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>&amp;Grupos de favoritos...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>&amp;Añadir a favoritos</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>&amp;Quitar de favoritos</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Archivos de texto (*.txt);;Base de datos de canales JSON (*.json);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Archivos de texto (*.txt *.csv);;Base de datos de canales JSON (*.json);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Archivo de satélites (*.bin);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>Por &amp;satélite</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

¡Sistema de archivos no válido!</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Total - [Satélites:%1] - [TP:%2] - [Canales:%3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Si guarda el archivo, no se incluirán.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>¡No se puede guardar el archivo!

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Guardado sin nueva copia de seguridad: %2 se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

El archivo ha cambiado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>¡No se puede exportar el archivo!

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>No se puede abrir %1: es más grande que cualquier lista de canales</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>¡No se puede importar el archivo!

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Datos del receptor de [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>La base de datos no cabe en la flash del receptor: elimine algunos canales y vuelva a enviarla. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>No se puede preparar la base de datos para el receptor: %1. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Envío completado. ¡Reinicie el receptor!</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Archivo de satélites (*.bin);;Base de datos de canales JSON (*.json);;Archivos de texto (*.txt *.csv);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Número de canal (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Añadir satélite desde tabla de escaneo</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Actualizar TP desde tabla de escaneo</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>No hay tablas de escaneo instaladas en %1. En Debian y Ubuntu vienen en el paquete dtv-scan-tables (sudo apt install dtv-scan-tables); una tabla guardada en otro sitio se abre con Otro archivo…</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Abrir tabla de escaneo</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Tablas de escaneo (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Elija una tabla de escaneo.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>¡El nombre del satélite no puede estar vacío!</translation>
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
        <translation>Envío al receptor</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Lectura del receptor</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 de %2 registros</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>El receptor no responde desde hace %1 s. Compruebe que está encendido y que el cable está conectado: la transferencia continúa cuando el receptor responda. Interrumpir la detiene.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>Los PID de PMT solo se guardan en el archivo de satélites: el receptor no recibe ninguno.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>El bloqueo solo se guarda en el archivo de satélites: el receptor no recibe ningún canal bloqueado.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>El salto solo se guarda en el archivo de satélites: el receptor no recibe ningún canal marcado para saltar.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Los grupos de favoritos solo se guardan en el archivo de satélites: el receptor no recibe favoritos.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>El orden de los canales solo se guarda en el archivo de satélites: el receptor numera los canales transpondedor por transpondedor.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Añadir datos del transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Editar datos del transpondedor</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>¡Error de entrada!</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Añadir satélite desde tabla de escaneo...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>Actualizar TP desde tabla de escaneo...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>%1 ya ocupa esa posición.

¿Actualizar sus TP desde la tabla de escaneo?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>No queda espacio en la flash para otro satélite.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Añadir satélite desde tabla de escaneo</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Actualizar TP desde tabla de escaneo</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>¡[Oeste %1.%2] ya existe!</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>¡[Este %1.%2] ya existe!</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>¡[Oeste %1] ya existe!</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>¡[Este %1] ya existe!</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Información del satélite - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>Lista de TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Lista de canales - [TV:%1] - [Radio:%2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>¡El nombre del satélite no puede estar vacío!</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>¿Eliminar este satélite?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>¡Indique los grados!</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>¡TP duplicado! Vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>¿Eliminar este TP?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Por satélite</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Mover canales</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>¿Eliminar este canal?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>¿Eliminar estos canales?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Orden alfabético</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Orden por satélite</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Bloquear canales</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Desbloquear canales</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Saltar canales</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Dejar de saltar canales</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Marcar CAS</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Quitar CAS</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Mover al número...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Aplicar este orden</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Mover al número</translation>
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
        <translation>Satélite:  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP:  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satélite:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>¡El nombre del canal no puede estar vacío!</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 contiene la misma base de datos de canales que %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n diferencia: lo que %1 añade (+), elimina (-) y cambia (~) respecto a %2.</numerusform>
            <numerusform>%n diferencias: lo que %1 añade (+), elimina (-) y cambia (~) respecto a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n diferencia: lo que %1 añade (+), elimina (-) y cambia (~) respecto a %2.</numerusform>
            <numerusform>%n diferencias: lo que %1 añade (+), elimina (-) y cambia (~) respecto a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>1 TP añadido, ya existentes: %2, omitidos: %3</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>%1 TP añadidos, ya existentes: %2, omitidos: %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>omitida la línea %1, %2: el mismo TP que la línea %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>omitida la línea %1, %2: no queda espacio en la flash</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>omitida la línea %1: %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>omitida 1 entrada de un sistema de transmisión distinto de DVB-S y DVB-S2</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>omitidas %1 entradas de sistemas de transmisión distintos de DVB-S y DVB-S2</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>eliminado: %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>no está en la tabla: %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1: la clave &quot;%2&quot; aparece dos veces en el mismo objeto</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1: no es un objeto</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1: campo desconocido &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1: &quot;raw&quot; debe ser una cadena de %2 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1: &quot;raw&quot; contiene un carácter que no es un dígito hexadecimal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1: &quot;%2&quot; debe ser un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1: &quot;name&quot; debe ser una cadena de caracteres Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1: el nombre &quot;%2&quot; ocupa más de %3 bytes</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1: &quot;name&quot; contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1: &quot;%2&quot; debe ser true o false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1: &quot;%2&quot; debe ser un array de números de grupo del 1 al %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; debe ser una cadena de texto</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1: &quot;%2&quot; es &quot;%3&quot;, pero los campos raw no corresponden a ningún nombre</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1: &quot;%2&quot; es &quot;%3&quot;, pero los campos raw indican &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1: &quot;%2&quot; contiene &quot;%3&quot;, que no es un nombre conocido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; debe ser un array</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1: &quot;%2&quot; no concuerda con los bits de atributo de &quot;attr&quot; o &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>&quot;favourites&quot; contiene %1 grupos, más de %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1: el sat_id %2 ya lo usa un satélite anterior, por lo que sus TP no se cargarían</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>%1 canales, más de los %2 que admite la tabla de canales</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1: sat_id %2 y tp_id %3 no corresponden a ningún TP de ese satélite</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1: la tabla de canales está llena</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1: es más grande que cualquier base de datos de canales (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1: JSON mal formado: %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>la base de datos debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>1 fila no se puede colocar, así que no se ha importado nada:</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>%1 filas no se pueden colocar, así que no se ha importado nada:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>y las líneas %1 y %2 más</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>y las líneas %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>El receptor admite como máximo %1 satélites; esta base de datos tiene %2. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>El receptor admite como máximo %1 satélites, TP y canales en total; esta base de datos tiene %2. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>no se pudo abrir %1 (su contenido no coincide con la suma de comprobación)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>%1 no contiene un número de registros legible</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>no se pudieron leer %1 de %2 registros de TP</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>no se pudieron leer %3 de %4 registros de canales</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>no se pudieron leer %1 de %2 registros de TP ni %3 de %4 registros de canales</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>no se pudieron leer los nombres de los grupos de favoritos</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>no se pudieron leer %1 de %2 registros de TP ni los nombres de los grupos de favoritos</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>no se pudieron leer %3 de %4 registros de canales ni los nombres de los grupos de favoritos</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>no se pudieron leer %1 de %2 registros de TP, %3 de %4 registros de canales ni los nombres de los grupos de favoritos</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>no se pueden crear los archivos de la base de datos en la imagen</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>la base de datos no cabe en la flash</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>no se puede montar la imagen</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>%1 bytes, demasiado corto para un archivo de satélites (%2 bytes)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1: %2 bytes, demasiado corto para un archivo de satélites (%3 bytes)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1: sistema de archivos dañado, no hay base de datos de canales</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1: no hay filas de canales</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Permiso denegado: añada su usuario al grupo %1 y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>¡No se puede abrir %1!
Permiso denegado: añada su usuario al grupo %2 y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>El puerto está ocupado: otro programa lo está usando.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>¡No se puede abrir %1!
El puerto está ocupado: otro programa lo está usando.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>No es un dispositivo serie.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>¡No se puede abrir %1!
No es un dispositivo serie.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>El dispositivo no existe.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>¡No se puede abrir %1!
El dispositivo no existe.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>¡No se puede abrir %1!
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>No es un puerto: use de COM1 a COM256 o la ruta de un dispositivo.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>¡No se puede abrir %1!
No es un puerto: use de COM1 a COM256 o la ruta de un dispositivo.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>¡Se ha perdido la conexión en %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Transferencia del archivo de datos.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Conectando con el receptor...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>¡El receptor en %1 no ha respondido en %2 s!</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>El receptor terminó la lectura sin indicar cuántos registros envía. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>El receptor terminó la lectura tras %1 de los %2 registros anunciados. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>El receptor envió %1 canales; el editor admite como máximo %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>El receptor envió %1 TP y %2 canales que no pertenecen a ninguno de los satélites enviados: los registros pueden haberse dañado en la línea. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>El receptor envió dos satélites con el mismo número: los registros pueden haberse dañado en la línea. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>El receptor en %1 no ha enviado nada durante %2 s, tras %3 registros. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>El receptor en %1 no ha enviado nada durante %2 s, tras %3 de los %4 registros anunciados. No se ha cambiado nada; vuelva a iniciar la lectura.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
¡Datos recibidos correctamente!</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor respondió %1 al satélite %2 de %3, sin aceptarlo ni pedirlo de nuevo: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor en %1 no respondió al satélite %3 de %4 en %2 s: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor respondió %1 al TP %2 de %3, sin aceptarlo ni pedirlo de nuevo: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor en %1 no respondió al TP %3 de %4 en %2 s: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor respondió %1 al canal %2 de %3, sin aceptarlo ni pedirlo de nuevo: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor en %1 no respondió al canal %3 de %4 en %2 s: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor respondió %1 al paquete de recuento, sin aceptarlo ni pedirlo de nuevo: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>El receptor en %1 no respondió al paquete de recuento en %2 s: el envío se ha detenido. Puede que el receptor contenga solo parte de la base de datos; vuelva a iniciar el envío.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>¡Envío completado!</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>no se puede escribir %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>no se puede escribir %1: carpeta %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>no se puede crear un archivo temporal junto a %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>no se puede leer %1 para conservarlo como %2: %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>grupo de favoritos %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>la línea tiene %1 caracteres, más de los que puede tener una fila</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>columna desconocida %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>dos columnas %1</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>falta la columna %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>%1 columnas donde se esperan %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>el nombre %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>%1 contiene un carácter que el receptor no puede guardar (no es Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>%1 es %2, no un número de %3 a %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 es %2, no 0 ni 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>Favourites es %1, no números de grupo del 1 al %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>Polarisation es %1, no Horizontal ni Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>Type es %1, no V ni R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>un canal de radio (R) con VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>un canal de TV (V) con VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>no hay ningún satélite llamado %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>no hay ningún %1 en %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>no hay ningún %1 en ningún satélite</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 está en %2 satélites (%3); hace falta una columna Satellite que indique cuál</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>más de los %1 canales que admite la tabla</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1: línea %2: %3 (y %4 más)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>la frecuencia &quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>la frecuencia %1 kHz está fuera del rango de 1 a 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>la tasa de símbolos &quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>la tasa de símbolos %1 S/s está fuera del rango de 1 a 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>la polarización &quot;%1&quot; no es ninguna de H, V, L, R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>al nombre de la sección le falta el ] de cierre</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>no es una línea KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>un valor antes de la primera sección [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>la entrada no indica DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>la entrada no tiene %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; no es ningún sistema de transmisión</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>una línea de transpondedor necesita una frecuencia, una polarización y una tasa de símbolos</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 no es una tabla de escaneo: %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>no contiene ningún transpondedor DVB-S o DVB-S2 legible (%1 entradas de otros sistemas de transmisión)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>no contiene ningún transpondedor DVB-S o DVB-S2 legible</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>no contiene ningún transpondedor DVB-S o DVB-S2 legible (%1 entradas de otros sistemas de transmisión); línea %2: %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>no contiene ningún transpondedor DVB-S o DVB-S2 legible; línea %1: %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>no contiene ninguna entrada</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>la línea %1 no es ni una sección [CHANNEL] ni una línea como &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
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
        <translation>bytes almacenados sin nombre</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>satélite %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 en %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>canal %1 (SID %2) en el TP %3 %4 de %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>%1 TP, %2 canales</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, %2 canales</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>orden de los canales</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>las listas de TV y de radio mantienen su orden, pero se intercalan de otra forma</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>movido de la %1 a la %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>movido respecto a los canales de alrededor, sigue en la %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>movido de la posición %1 a la %2 en la lista de radio</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>movido de la posición %1 a la %2 en la lista de TV</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>posición %1 en la lista de radio</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>posición %1 en la lista de TV</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Un nombre vacío devuelve al grupo su nombre predeterminado.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Grupo &amp;%1:</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>El nombre del grupo %1 contiene un carácter que el receptor no puede guardar (no es Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>Ayuda de zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Mover al número</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>¡No se puede guardar el informe!

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Favoritos: %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Canales de radio</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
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
        <translation>Ningún canal</translation>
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
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>¡No se puede imprimir la lista de canales!</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>Archivo PDF (*.pdf);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>¡No se puede exportar el archivo!

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Los canales que no están en la referencia &amp;se quedan en su sitio</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>&amp;Añadir los canales de la referencia que faltan en esta lista</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Los canales que no están en la referencia van al &amp;final</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Añadir satélite desde tabla de escaneo</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>nombre o posición</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;Otro archivo…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nombre del satélite</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Número</translation>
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
        <translation>El dispositivo serie que abre este número COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Editar datos del transpondedor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Información del satélite</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB bajo</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSAL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SIMPLE</translation>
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
        <translation>POR DEFECTO</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentación LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>Conmutador DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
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
        <translation>Lista de TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Canales</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Información del canal</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satélite:</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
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
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Buscar: nombre, SID o PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Mostrar los canales de un grupo de favoritos</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>La tabla de escaneo no contiene estos TP:
%1

¿Eliminarlos?</translation>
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
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Posición del satélite</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>Ajuste de LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Ajuste de conmutación</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Renombrar canal</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Atributo de canal</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Editar canales</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Renombrar grupo de favoritos</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Rehacer %1</translation>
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
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>El idioma cambiará al reiniciar zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Columnas &amp;TP y SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Encabezado:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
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
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarización</translation>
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
