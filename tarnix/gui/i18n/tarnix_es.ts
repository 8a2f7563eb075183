<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>Acerca de la actualización del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CTarnixDlg</name>
    <message>
        <source>COM PORT :</source>
        <translation>PUERTO COM:</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>ARCHIVO:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>&amp;Acerca de este programa...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Program Image Update</source>
        <translation>Actualización del programa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Transferido 0 / 0 bytes</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Transcurrido  0 s / Restante  0 s</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>TRANSFERIR SOFTWARE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>Error de E/S del archivo de imagen</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Error de E/S del puerto serie</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>El archivo de imagen no es válido, ¡seleccione el archivo correcto!</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Error de dirección</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Falló la transferencia del archivo de imagen</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Falló la actualización de los datos</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>Modo de 128 bytes</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> ¡No se pudo esperar al final de la actualización!</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> ¡Flash grabada correctamente!</translation>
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
        <translation>Transferido %1!u! / %2!u! bytes</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Transcurrido %1!2u! s / Restante %2!2u! s</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Comprobando el archivo de imagen...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Comprobando la dirección...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Conectando con el equipo...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Transfiriendo los datos de la imagen...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Actualizando los datos de la imagen...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Paso 1. Encienda el medidor de señal  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Paso 2. Pulse TRANSFERIR SOFTWARE en el PC</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Paso 3. Pulse la tecla DOWN del medidor de señal</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Actualización terminada</translation>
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
        <translation>Tarnix versión %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Archivo nuevo (*.up);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>El medidor de señal no responde desde hace %1 s. Pulse la tecla DOWN del medidor y compruebe el cable, o pulse CANCELAR.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>El medidor de señal no responde desde hace %1 s. Compruebe el cable y que el medidor esté encendido: la transferencia sigue cuando responda. CANCELAR la detiene.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>El medidor de señal no responde desde hace %1 s. Puede que aún esté grabando su flash: manténgalo encendido y espere su mensaje, o pulse CANCELAR.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
