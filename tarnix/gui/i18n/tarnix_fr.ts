<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Program Image Update</source>
        <translation>À propos de la mise à jour du programme</translation>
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
        <translation>PORT COM :</translation>
    </message>
    <message>
        <source>FILE :</source>
        <translation>FICHIER :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>&amp;About This Program...</source>
        <translation>À &amp;propos de ce programme...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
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
        <translation>Mise à jour du programme</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Transfer Size 0 / 0 Bytes</source>
        <translation>Transféré 0 / 0 octets</translation>
    </message>
    <message>
        <source>Elapsed  0 sec / Remain  0 sec</source>
        <translation>Écoulé  0 s / Restant  0 s</translation>
    </message>
    <message>
        <source>TRANSFER SOFTWARE</source>
        <translation>TRANSFÉRER LE LOGICIEL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Image File I/O Error</source>
        <translation>Erreur d&apos;E/S du fichier image</translation>
    </message>
    <message>
        <source>Serial Port I/O Error</source>
        <translation>Erreur d&apos;E/S du port série</translation>
    </message>
    <message>
        <source>Image File Is Invalid, select the right file again!</source>
        <translation>Le fichier image n&apos;est pas valide, sélectionnez le bon fichier !</translation>
    </message>
    <message>
        <source>Address Error</source>
        <translation>Erreur d&apos;adresse</translation>
    </message>
    <message>
        <source>Image File Transfer Fail</source>
        <translation>Échec du transfert du fichier image</translation>
    </message>
    <message>
        <source>Image Data Update Fail</source>
        <translation>Échec de la mise à jour des données</translation>
    </message>
    <message>
        <source>128 modem</source>
        <translation>Mode 128 octets</translation>
    </message>
    <message>
        <source> could not wait update end !!</source>
        <translation> Impossible d&apos;attendre la fin de la mise à jour !</translation>
    </message>
    <message>
        <source> Write the flash successfully!!</source>
        <translation> Mémoire flash écrite avec succès !</translation>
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
        <translation>Transféré %1!u! / %2!u! octets</translation>
    </message>
    <message>
        <source>Elapse %1!2u! sec / Remain %2!2u! sec</source>
        <extracomment>%1!2u! and %2!2u! are seconds, at least two places wide.</extracomment>
        <translation>Écoulé %1!2u! s / Restant %2!2u! s</translation>
    </message>
    <message>
        <source>Checking Image File...</source>
        <translation>Vérification du fichier image...</translation>
    </message>
    <message>
        <source>Checking Address File...</source>
        <translation>Vérification de l&apos;adresse...</translation>
    </message>
    <message>
        <source>Connecting to Target...</source>
        <translation>Connexion à l&apos;appareil...</translation>
    </message>
    <message>
        <source>Transferring Image Data...</source>
        <translation>Transfert des données de l&apos;image...</translation>
    </message>
    <message>
        <source>Updating Image Data...</source>
        <translation>Mise à jour des données de l&apos;image...</translation>
    </message>
    <message>
        <source> Step 1. Power on the signal finder  </source>
        <translation> Étape 1. Allumez le pointeur satellite  </translation>
    </message>
    <message>
        <source>Step 2.Press the TRANSFER SOFTWARE button on PC</source>
        <translation>Étape 2. Appuyez sur TRANSFÉRER LE LOGICIEL sur le PC</translation>
    </message>
    <message>
        <source>Step 3.Press the DOWN key on the signal finder</source>
        <translation>Étape 3. Appuyez sur la touche DOWN du pointeur satellite</translation>
    </message>
    <message>
        <source>Update End</source>
        <translation>Mise à jour terminée</translation>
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
        <translation>Tarnix version %1</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CTarnixDlg</name>
    <message>
        <source>New File(*.up);;All Files(*.*)</source>
        <translation>Nouveau fichier (*.up);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>tarnix::gui::CUpdateDlg</name>
    <message>
        <source>The signal finder has been silent for %1 s. Press the DOWN key on the signal finder and check the cable, or press CANCEL.</source>
        <translation>Le pointeur satellite ne répond plus depuis %1 s. Appuyez sur la touche DOWN du pointeur et vérifiez le câble, ou appuyez sur ANNULER.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. Check the cable and that the signal finder is on: the transfer goes on when it answers. CANCEL stops it.</source>
        <translation>Le pointeur satellite ne répond plus depuis %1 s. Vérifiez le câble et que le pointeur est allumé : le transfert reprend dès qu&apos;il répond. ANNULER l&apos;arrête.</translation>
    </message>
    <message>
        <source>The signal finder has been silent for %1 s. It may still be writing its flash: keep it powered and wait for its report, or press CANCEL.</source>
        <translation>Le pointeur satellite ne répond plus depuis %1 s. Il écrit peut-être encore sa mémoire flash : laissez-le allumé et attendez son message, ou appuyez sur ANNULER.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
