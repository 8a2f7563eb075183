<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About zelEditor</source>
        <translation>À propos de zelEditor</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Add Satellite...</source>
        <translation>&amp;Ajouter un satellite...</translation>
    </message>
    <message>
        <source>&amp;Rename Satellite...</source>
        <translation>&amp;Renommer le satellite...</translation>
    </message>
    <message>
        <source>&amp;Delete Satellite</source>
        <translation>&amp;Supprimer le satellite</translation>
    </message>
    <message>
        <source>Add Satellite from Sca&amp;n Table...</source>
        <translation>Ajouter un satellite depuis une table de sca&amp;n...</translation>
    </message>
    <message>
        <source>&amp;Update TPs from Scan Table...</source>
        <translation>&amp;Mettre à jour les TP depuis une table de scan...</translation>
    </message>
    <message>
        <source>Add &amp;Transponder...</source>
        <translation>Ajouter un &amp;transpondeur...</translation>
    </message>
    <message>
        <source>&amp;Edit Transponder...</source>
        <translation>M&amp;odifier le transpondeur...</translation>
    </message>
    <message>
        <source>De&amp;lete Transponder	Del</source>
        <translation>Supprimer le trans&amp;pondeur	Del</translation>
    </message>
    <message>
        <source>&amp;Edit Service...</source>
        <translation>&amp;Modifier la chaîne...</translation>
    </message>
    <message>
        <source>&amp;Delete Service	Del</source>
        <translation>&amp;Supprimer la chaîne	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Alphabetic</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>Apply Or&amp;der from...</source>
        <translation>Appliquer l&apos;o&amp;rdre de...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Rechercher les &amp;doublons...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Aperçu a&amp;vant impression...</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>Exporter en PD&amp;F...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Upload from STB...</source>
        <translation>&amp;Lire depuis le récepteur...</translation>
    </message>
    <message>
        <source>&amp;Download to STB...</source>
        <translation>&amp;Envoyer vers le récepteur...</translation>
    </message>
    <message>
        <source>Satellite Info</source>
        <translation>Infos satellite</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;About zelEditor...</source>
        <translation>À &amp;propos de zelEditor...</translation>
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
        <translation>&amp;Chaîne</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Transfert</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Load sateliite file</source>
        <translation>Charger un fichier satellite</translation>
    </message>
    <message>
        <source>Save sateliite file</source>
        <translation>Enregistrer le fichier satellite</translation>
    </message>
    <message>
        <source>Export other type files</source>
        <translation>Exporter vers un autre format</translation>
    </message>
    <message>
        <source>Import other type files</source>
        <translation>Importer depuis un autre format</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.</source>
        <translation>%1 importé : le document contient maintenant %2 satellites, %3 TP et %4 chaînes.</translation>
    </message>
    <message>
        <source>Compare with satellite file</source>
        <translation>Comparer avec un fichier satellite</translation>
    </message>
    <message>
        <source>Apply order from reference list</source>
        <translation>Appliquer l&apos;ordre d&apos;une liste de référence</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Application de l&apos;ordre</translation>
    </message>
    <message>
        <source>Apply Order from %1</source>
        <translation>Ordre appliqué depuis %1</translation>
    </message>
    <message>
        <source>No service stands for another.</source>
        <translation>Aucun doublon trouvé.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>%1 groups of duplicates.

Delete all but the first of each group (%2 services) ?</source>
        <translation>%1 groupes de doublons.

Supprimer tout sauf la première chaîne de chaque groupe (%2 chaînes) ?</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Suppression des doublons</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Déplacer au &amp;début</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Déplacer à la &amp;fin</translation>
    </message>
    <message>
        <source>Move to &amp;Number...</source>
        <translation>Déplacer au &amp;numéro...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;CAS</source>
        <translation>&amp;Cryptée</translation>
    </message>
    <message>
        <source>Apply &amp;This Order</source>
        <translation>Appliquer &amp;cet ordre</translation>
    </message>
    <message>
        <source>Fa&amp;vourite Groups...</source>
        <translation>Groupes de &amp;favoris...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>L&amp;iste</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>&amp;Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Re&amp;move from Favourites</source>
        <translation>&amp;Retirer des favoris</translation>
    </message>
    <message>
        <source>STB data</source>
        <extracomment>The document&apos;s name while it holds a list received from the box, until it is saved.</extracomment>
        <translation>Données du récepteur</translation>
    </message>
    <message>
        <source>Text files (*.txt);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Fichiers texte (*.txt);;Base de chaînes JSON (*.json);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)</source>
        <extracomment>File types of the export and import dialogs: keep the patterns in brackets.</extracomment>
        <translation>Fichiers texte (*.txt *.csv);;Base de chaînes JSON (*.json);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;All files (*.*)</source>
        <extracomment>File types of the open and save dialogs: keep the patterns in brackets.</extracomment>
        <translation>Fichier satellite (*.bin);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <comment>sort by satellite</comment>
        <translation>Par &amp;satellite</translation>
    </message>
    <message>
        <source>%1

Bad file system !</source>
        <extracomment>%1 is the satellite file, whose flash image holds no channel list.</extracomment>
        <translation>%1

Système de fichiers invalide !</translation>
    </message>
    <message>
        <source>Insufficient memory !</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The toolbar&apos;s buttons, in a word under each icon.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Total - [Satellite:%1] - [TP:%2] - [Service:%3]</source>
        <extracomment>The status bar&apos;s counts of the whole document.</extracomment>
        <translation>Total - [Satellites : %1] - [TP : %2] - [Chaînes : %3]</translation>
    </message>
    <message>
        <source>Can not open %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1

%2.
Saving the file leaves them out.</source>
        <extracomment>%1 is the file, %2 the records the load could not read.</extracomment>
        <translation>%1

%2.
Ces données seront perdues à l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>Can not save file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;enregistrer le fichier !

%1</translation>
    </message>
    <message>
        <source>%1

Saved without a new backup: %2, which is left as it is.</source>
        <extracomment>%1 is the saved file, %2 the backup file that could not be replaced.</extracomment>
        <translation>%1

Enregistré sans nouvelle copie de sauvegarde : %2 reste inchangé.</translation>
    </message>
    <message>
        <source>%1

File has been changed, save it ?</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>%1

Le fichier a été modifié. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;exporter le fichier !

%1</translation>
    </message>
    <message>
        <source>Can not open %1: larger than any channel list</source>
        <translation>Impossible d&apos;ouvrir %1 : trop volumineux pour une liste de chaînes</translation>
    </message>
    <message>
        <source>Can not import file !

%1

%2</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>Impossible d&apos;importer le fichier !

%1

%2</translation>
    </message>
    <message>
        <source>Stb data from [COM%1]</source>
        <translation>Données du récepteur via [COM%1]</translation>
    </message>
    <message>
        <source>The database does not fit the box&apos;s flash: remove some services, then download again. Nothing was sent.</source>
        <translation>La liste de chaînes ne tient pas dans la mémoire flash du récepteur : supprimez quelques chaînes, puis relancez l&apos;envoi. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Can not prepare the database for the box: %1. Nothing was sent.</source>
        <translation>Impossible de préparer la liste de chaînes pour le récepteur : %1. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Download successfully, Please reset your receiver !!</source>
        <translation>Envoi réussi. Veuillez redémarrer votre récepteur !</translation>
    </message>
    <message>
        <source>Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)</source>
        <extracomment>File types of the reference list&apos;s open dialog: keep the patterns in brackets.</extracomment>
        <translation>Fichier satellite (*.bin);;Base de chaînes JSON (*.json);;Fichiers texte (*.txt *.csv);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Rename Satellite</source>
        <translation>Renommer le satellite</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>Channel number (1-%1)</source>
        <translation>Numéro de chaîne (1-%1)</translation>
    </message>
</context>
<context>
    <name>CScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Ajouter un satellite depuis une table de scan</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Mettre à jour les TP depuis une table de scan</translation>
    </message>
    <message>
        <source>No scan tables are installed in %1. On Debian and Ubuntu they come with the package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved elsewhere opens with Other File…</source>
        <translation>Aucune table de scan n&apos;est installée dans %1. Sous Debian et Ubuntu, elles sont fournies par le paquet dtv-scan-tables (sudo apt install dtv-scan-tables) ; une table enregistrée ailleurs s&apos;ouvre avec Autre fichier…</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Open Scan Table</source>
        <translation>Ouvrir une table de scan</translation>
    </message>
    <message>
        <source>Scan tables (*)</source>
        <translation>Tables de scan (*)</translation>
    </message>
    <message>
        <source>Please choose a scan table.</source>
        <translation>Veuillez choisir une table de scan.</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Le nom du satellite ne peut pas être vide !</translation>
    </message>
    <message>
        <source>%1 W</source>
        <extracomment>%1 is an orbital position in degrees; W for west.</extracomment>
        <translation>%1 O</translation>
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
        <translation>Envoi vers le récepteur</translation>
    </message>
    <message>
        <source>STB Upload</source>
        <translation>Lecture du récepteur</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 records</source>
        <translation>%1 enregistrements sur %2</translation>
    </message>
    <message>
        <source>The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer goes on when the box answers. Abort stops it.</source>
        <translation>Le récepteur ne répond plus depuis %1 s. Vérifiez qu&apos;il est allumé et que le câble est branché : le transfert reprend dès que le récepteur répond. Interrompre l&apos;arrête.</translation>
    </message>
    <message>
        <source>PMT PIDs travel only in the satellite file: the box gets none.</source>
        <translation>Les PID PMT ne sont conservés que dans le fichier satellite : le récepteur n&apos;en reçoit aucun.</translation>
    </message>
    <message>
        <source>Lock travels only in the satellite file: the box gets no service locked.</source>
        <translation>Le verrouillage n&apos;est conservé que dans le fichier satellite : aucune chaîne ne sera verrouillée sur le récepteur.</translation>
    </message>
    <message>
        <source>Skip travels only in the satellite file: the box gets no service skipped.</source>
        <translation>L&apos;option Ignorer n&apos;est conservée que dans le fichier satellite : aucune chaîne ne sera ignorée sur le récepteur.</translation>
    </message>
    <message>
        <source>Favourite groups travel only in the satellite file: the box gets no favourites.</source>
        <translation>Les groupes de favoris ne sont conservés que dans le fichier satellite : le récepteur ne reçoit aucun favori.</translation>
    </message>
    <message>
        <source>The channel order travels only in the satellite file: the box numbers the services transponder by transponder.</source>
        <translation>L&apos;ordre des chaînes n&apos;est conservé que dans le fichier satellite : le récepteur numérote les chaînes transpondeur par transpondeur.</translation>
    </message>
</context>
<context>
    <name>CTpDlg</name>
    <message>
        <source>Add Transponder Information</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Paramètres du transpondeur</translation>
    </message>
    <message>
        <source>Input error !</source>
        <translation>Erreur de saisie !</translation>
    </message>
</context>
<context>
    <name>CZelSatView</name>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renommer le satellite</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table...</source>
        <translation>Ajouter un satellite depuis une table de scan...</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table...</source>
        <translation>Mettre à jour les TP depuis une table de scan...</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>%1 sits at that position already.

Update its TPs from the scan table ?</source>
        <translation>%1 occupe déjà cette position.

Mettre à jour ses TP depuis la table de scan ?</translation>
    </message>
    <message>
        <source>The flash has no room for another satellite.</source>
        <translation>La mémoire flash est pleine : impossible d&apos;ajouter un autre satellite.</translation>
    </message>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Ajout de satellite depuis une table de scan</translation>
    </message>
    <message>
        <source>Update TPs from Scan Table</source>
        <translation>Mise à jour des TP depuis une table de scan</translation>
    </message>
    <message>
        <source>[West %1.%2] has been exist !</source>
        <extracomment>%1.%2 is an orbital position west, in degrees and tenths.</extracomment>
        <translation>[Ouest %1.%2] existe déjà !</translation>
    </message>
    <message>
        <source>[Eest %1.%2] has been exist !</source>
        <translation>[Est %1.%2] existe déjà !</translation>
    </message>
    <message>
        <source>[West %1] has been exist !</source>
        <extracomment>%1 is an orbital position west, in whole degrees.</extracomment>
        <translation>[Ouest %1] existe déjà !</translation>
    </message>
    <message>
        <source>[Eest %1] has been exist !</source>
        <translation>[Est %1] existe déjà !</translation>
    </message>
    <message>
        <source>TV Serives</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio Serives</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>Satellite Info - [%1]</source>
        <extracomment>%1 is the number of satellites.</extracomment>
        <translation>Infos satellite - [%1]</translation>
    </message>
    <message>
        <source>TP List - [%1]</source>
        <extracomment>%1 is the number of the satellite&apos;s TPs.</extracomment>
        <translation>Liste TP - [%1]</translation>
    </message>
    <message>
        <source>Serives List - [TV:%1] - [Radio:%2]</source>
        <extracomment>The numbers of the TP&apos;s TV and radio services.</extracomment>
        <translation>Liste des chaînes - [TV : %1] - [Radio : %2]</translation>
    </message>
    <message>
        <source>Satellite name can not be empty !</source>
        <translation>Le nom du satellite ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Delete this Satellite ?</source>
        <translation>Supprimer ce satellite ?</translation>
    </message>
    <message>
        <source>Degree can not be empty !</source>
        <translation>La position (degrés) ne peut pas être vide !</translation>
    </message>
    <message>
        <source>TP duplicate, please re-input!</source>
        <translation>Ce TP existe déjà, veuillez corriger la saisie !</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delete this TP ?</source>
        <translation>Supprimer ce TP ?</translation>
    </message>
</context>
<context>
    <name>CZelServView</name>
    <message>
        <source>Edit Service</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Par satellite</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Move Services</source>
        <translation>Déplacement des chaînes</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>Delete this service ?</source>
        <translation>Supprimer cette chaîne ?</translation>
    </message>
    <message>
        <source>Delete these services ?</source>
        <translation>Supprimer ces chaînes ?</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Suppression des chaînes</translation>
    </message>
    <message>
        <source>Alphabetic Sort</source>
        <translation>Tri alphabétique</translation>
    </message>
    <message>
        <source>Satellite Sort</source>
        <translation>Tri par satellite</translation>
    </message>
    <message>
        <source>Lock Services</source>
        <translation>Verrouillage des chaînes</translation>
    </message>
    <message>
        <source>Unlock Services</source>
        <translation>Déverrouillage des chaînes</translation>
    </message>
    <message>
        <source>Skip Services</source>
        <translation>Chaînes ignorées</translation>
    </message>
    <message>
        <source>Unskip Services</source>
        <translation>Chaînes non ignorées</translation>
    </message>
    <message>
        <source>Set CAS</source>
        <translation>Chaînes cryptées</translation>
    </message>
    <message>
        <source>Clear CAS</source>
        <translation>Chaînes en clair</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Déplacement au début</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Déplacement à la fin</translation>
    </message>
    <message>
        <source>Move to Number...</source>
        <translation>Déplacer au numéro...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>Cryptée</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Apply This Order</source>
        <translation>Application de cet ordre</translation>
    </message>
    <message>
        <source>Move to Number</source>
        <translation>Déplacement au numéro</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>TV:[%1]</source>
        <extracomment>%1 is the number of TV services.</extracomment>
        <translation>TV : [%1]</translation>
    </message>
    <message>
        <source>Radio:[%1]</source>
        <translation>Radio : [%1]</translation>
    </message>
    <message>
        <source>Satellite:  %1</source>
        <extracomment>%1 is the satellite&apos;s name.</extracomment>
        <translation>Satellite :  %1</translation>
    </message>
    <message>
        <source>TP:  %1, %2, %3</source>
        <extracomment>The service&apos;s TP: frequency, symbol rate, polarisation.</extracomment>
        <translation>TP :  %1, %2, %3</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite :</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP :</translation>
    </message>
    <message>
        <source>Service name can not be NULL !</source>
        <translation>Le nom de la chaîne ne peut pas être vide !</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>%1 holds the same channel database as %2.</source>
        <translation>%1 contient la même liste de chaînes que %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n différence : ce que %1 ajoute (+), supprime (-) et modifie (~) par rapport à %2.</numerusform>
            <numerusform>%n différences : ce que %1 ajoute (+), supprime (-) et modifie (~) par rapport à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences: what %1 adds (+), removes (-) and changes (~) against %2.</source>
        <extracomment>%1 is the document, %2 the file it is compared with.</extracomment>
        <translation>
            <numerusform>%n différence : ce que %1 ajoute (+), supprime (-) et modifie (~) par rapport à %2.</numerusform>
            <numerusform>%n différences : ce que %1 ajoute (+), supprime (-) et modifie (~) par rapport à %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Insufficient memory !</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>1 TP added, %2 already present, %3 skipped</source>
        <translation>1 TP ajouté, %2 déjà présent(s), %3 non importé(s)</translation>
    </message>
    <message>
        <source>%1 TPs added, %2 already present, %3 skipped</source>
        <translation>%1 TP ajoutés, %2 déjà présent(s), %3 non importé(s)</translation>
    </message>
    <message>
        <source>skipped line %1, %2: the same TP as line %3</source>
        <translation>ligne %1 (%2) non importée : même TP qu&apos;à la ligne %3</translation>
    </message>
    <message>
        <source>skipped line %1, %2: no room left in the flash</source>
        <translation>ligne %1 (%2) non importée : plus de place dans la mémoire flash</translation>
    </message>
    <message>
        <source>skipped line %1: %2</source>
        <translation>ligne %1 non importée : %2</translation>
    </message>
    <message>
        <source>skipped 1 entry of other delivery systems than DVB-S and DVB-S2</source>
        <translation>1 entrée d&apos;un autre système de transmission que DVB-S et DVB-S2 non importée</translation>
    </message>
    <message>
        <source>skipped %1 entries of other delivery systems than DVB-S and DVB-S2</source>
        <translation>%1 entrées d&apos;autres systèmes de transmission que DVB-S et DVB-S2 non importées</translation>
    </message>
    <message>
        <source>deleted: %1</source>
        <translation>supprimé : %1</translation>
    </message>
    <message>
        <source>not in the table: %1</source>
        <translation>absent de la table de scan : %1</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; appears twice in one object</source>
        <translation>%1 : la clé &quot;%2&quot; apparaît deux fois dans un même objet</translation>
    </message>
    <message>
        <source>%1: is not an object</source>
        <translation>%1 : n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>%1: unknown field &quot;%2&quot;</source>
        <translation>%1 : champ inconnu &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; must be a string of %2 hex digits</source>
        <translation>%1 : &quot;raw&quot; doit être une chaîne de %2 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1: &quot;raw&quot; holds a character that is not a hex digit</source>
        <translation>%1 : &quot;raw&quot; contient un caractère qui n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an integer from %3 to %4</source>
        <translation>%1 : &quot;%2&quot; doit être un entier compris entre %3 et %4</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; must be a string of Latin-1 characters</source>
        <translation>%1 : &quot;name&quot; doit être une chaîne de caractères Latin-1</translation>
    </message>
    <message>
        <source>%1: name &quot;%2&quot; is longer than %3 bytes</source>
        <translation>%1 : le nom &quot;%2&quot; dépasse %3 octets</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; holds a NUL character</source>
        <translation>%1 : &quot;name&quot; contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false</source>
        <translation>%1 : &quot;%2&quot; doit valoir true ou false</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array of group numbers from 1 to %3</source>
        <translation>%1 : &quot;%2&quot; doit être un tableau de numéros de groupe de 1 à %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1 : &quot;%2&quot; doit être une chaîne</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say no name</source>
        <translation>%1 : &quot;%2&quot; vaut &quot;%3&quot; mais les champs bruts n&apos;indiquent aucun nom</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is &quot;%3&quot; but the raw fields say &quot;%4&quot;</source>
        <translation>%1 : &quot;%2&quot; vaut &quot;%3&quot; mais les champs bruts indiquent &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds &quot;%3&quot;, which is no known name</source>
        <translation>%1 : &quot;%2&quot; contient &quot;%3&quot;, qui n&apos;est pas un nom connu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; doit être un tableau</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; does not agree with the attribute bits of &quot;attr&quot; or &quot;raw&quot;</source>
        <translation>%1 : &quot;%2&quot; ne concorde pas avec les bits d&apos;attribut de &quot;attr&quot; ou de &quot;raw&quot;</translation>
    </message>
    <message>
        <source>&quot;favourites&quot; holds %1 groups, more than %2</source>
        <translation>&quot;favourites&quot; contient %1 groupes, alors que le maximum est %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load</source>
        <translation>%1 : le sat_id %2 est déjà pris par un satellite précédent, ses TP ne seraient donc pas chargés</translation>
    </message>
    <message>
        <source>%1 services, more than the %2 the service table holds</source>
        <translation>%1 chaînes, alors que la table des chaînes n&apos;en accepte que %2</translation>
    </message>
    <message>
        <source>%1: sat_id %2 and tp_id %3 name no TP of that satellite</source>
        <translation>%1 : sat_id %2 et tp_id %3 ne désignent aucun TP de ce satellite</translation>
    </message>
    <message>
        <source>%1: the service table is full</source>
        <translation>%1 : la table des chaînes est pleine</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1: larger than any channel database (%2 MiB)</source>
        <translation>%1 : plus volumineux que toute base de chaînes (%2 Mio)</translation>
    </message>
    <message>
        <source>%1: malformed JSON: %2</source>
        <translation>%1 : JSON mal formé : %2</translation>
    </message>
    <message>
        <source>the database must be a JSON object</source>
        <translation>la base de chaînes doit être un objet JSON</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 row cannot be placed, so nothing was imported:</source>
        <translation>1 ligne ne peut pas être placée, rien n&apos;a donc été importé :</translation>
    </message>
    <message>
        <source>%1 rows cannot be placed, so nothing was imported:</source>
        <translation>%1 lignes ne peuvent pas être placées, rien n&apos;a donc été importé :</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>and lines %1 and %2 more</source>
        <translation>ainsi que les lignes %1 et %2 autres</translation>
    </message>
    <message>
        <source>and lines %1</source>
        <translation>ainsi que les lignes %1</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites; this database has %2. Nothing was sent.</source>
        <translation>Le récepteur accepte au plus %1 satellites ; cette liste en contient %2. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The box takes at most %1 satellites, TPs and services together; this database has %2. Nothing was sent.</source>
        <translation>Le récepteur accepte au plus %1 satellites, TP et chaînes au total ; cette liste en contient %2. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>%1 could not be opened (its contents do not match their checksum)</source>
        <translation>%1 n&apos;a pas pu être ouvert (son contenu ne correspond pas à sa somme de contrôle)</translation>
    </message>
    <message>
        <source>%1 holds no readable record count</source>
        <translation>%1 ne contient pas de nombre d&apos;enregistrements lisible</translation>
    </message>
    <message>
        <source>%1 of %2 TP records could not be read</source>
        <translation>%1 enregistrements TP sur %2 n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%3 of %4 service records could not be read</source>
        <translation>%3 enregistrements de chaînes sur %4 n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and %3 of %4 service records could not be read</source>
        <translation>%1 enregistrements TP sur %2 et %3 enregistrements de chaînes sur %4 n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>the favourite group names could not be read</source>
        <translation>les noms des groupes de favoris n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1 of %2 TP records and the favourite group names could not be read</source>
        <translation>%1 enregistrements TP sur %2 et les noms des groupes de favoris n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%3 of %4 service records and the favourite group names could not be read</source>
        <translation>%3 enregistrements de chaînes sur %4 et les noms des groupes de favoris n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read</source>
        <translation>%1 enregistrements TP sur %2, %3 enregistrements de chaînes sur %4 et les noms des groupes de favoris n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>cannot create the database files in the image</source>
        <translation>impossible de créer les fichiers de la base dans l&apos;image</translation>
    </message>
    <message>
        <source>the database does not fit the flash</source>
        <translation>la liste de chaînes ne tient pas dans la mémoire flash</translation>
    </message>
    <message>
        <source>cannot mount the image</source>
        <translation>impossible de monter l&apos;image</translation>
    </message>
    <message>
        <source>%1 bytes, too short for a satellite file (%2 bytes)</source>
        <translation>%1 octets, trop court pour un fichier satellite (%2 octets)</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too short for a satellite file (%3 bytes)</source>
        <translation>%1 : %2 octets, trop court pour un fichier satellite (%3 octets)</translation>
    </message>
    <message>
        <source>%1: bad file system, no channel database</source>
        <translation>%1 : système de fichiers défectueux, aucune base de chaînes</translation>
    </message>
    <message>
        <source>%1: no service rows</source>
        <translation>%1 : aucune entrée de chaîne</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the group %1 and log in again.</source>
        <translation>Accès refusé : ajoutez votre utilisateur au groupe %1, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Permission denied: add your user to the group %2 and log in again.</source>
        <translation>Impossible d&apos;ouvrir %1 !
Accès refusé : ajoutez votre utilisateur au groupe %2, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The port is busy: another program holds it.</source>
        <translation>Le port est occupé : un autre programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>Can not open %1 !
The port is busy: another program holds it.</source>
        <translation>Impossible d&apos;ouvrir %1 !
Le port est occupé : un autre programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>Not a serial device.</source>
        <translation>Ce n&apos;est pas un périphérique série.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a serial device.</source>
        <translation>Impossible d&apos;ouvrir %1 !
Ce n&apos;est pas un périphérique série.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Périphérique introuvable.</translation>
    </message>
    <message>
        <source>Can not open %1 !
No such device.</source>
        <translation>Impossible d&apos;ouvrir %1 !
Périphérique introuvable.</translation>
    </message>
    <message>
        <source>Can not open %1 !
%2</source>
        <translation>Impossible d&apos;ouvrir %1 !
%2</translation>
    </message>
    <message>
        <source>Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Port non valide : utilisez COM1 à COM256 ou un chemin de périphérique.</translation>
    </message>
    <message>
        <source>Can not open %1 !
Not a port: use COM1 to COM256 or a device path.</source>
        <translation>Impossible d&apos;ouvrir %1 !
Port non valide : utilisez COM1 à COM256 ou un chemin de périphérique.</translation>
    </message>
    <message>
        <source>Lost the connection on %1 !</source>
        <translation>Connexion perdue sur %1 !</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data file.</source>
        <translation><byte value="xd"/>
Transfert de la liste de chaînes.</translation>
    </message>
    <message>
        <source>Connecting to the set-top box...</source>
        <translation>Connexion au récepteur...</translation>
    </message>
    <message>
        <source>No answer from the box on %1 within %2 s !</source>
        <translation>Aucune réponse du récepteur sur %1 en %2 s !</translation>
    </message>
    <message>
        <source>The box ended the upload without announcing how many records it sends. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur a terminé la transmission sans annoncer le nombre d&apos;enregistrements. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source>The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur a terminé la transmission après %1 des %2 enregistrements annoncés. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source>The box sent %1 services; the editor holds at most %2. Nothing was changed.</source>
        <translation>Le récepteur a envoyé %1 chaînes ; l&apos;éditeur en accepte au plus %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur a envoyé %1 TP et %2 chaînes qui n&apos;appartiennent à aucun des satellites envoyés : les enregistrements ont pu être altérés pendant la transmission. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source>The box sent two satellites with the same number: the records may have been damaged on the line. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur a envoyé deux satellites portant le même numéro : les enregistrements ont pu être altérés pendant la transmission. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur sur %1 n&apos;envoie plus rien depuis %2 s, après %3 enregistrements. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source>The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was changed; start the upload again.</source>
        <translation>Le récepteur sur %1 n&apos;envoie plus rien depuis %2 s, après %3 des %4 enregistrements annoncés. Rien n&apos;a été modifié ; relancez la lecture.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Receive data successful!</source>
        <translation><byte value="xd"/>
Lecture réussie !</translation>
    </message>
    <message>
        <source>The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur a répondu %1 au satellite %2 sur %3, sans l&apos;accepter ni le redemander : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur sur %1 n&apos;a pas répondu au satellite %3 sur %4 en %2 s : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur a répondu %1 au TP %2 sur %3, sans l&apos;accepter ni le redemander : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur sur %1 n&apos;a pas répondu au TP %3 sur %4 en %2 s : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur a répondu %1 à la chaîne %2 sur %3, sans l&apos;accepter ni la redemander : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur sur %1 n&apos;a pas répondu à la chaîne %3 sur %4 en %2 s : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box answered %1 to the count packet, neither accepting it nor asking for it again: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur a répondu %1 au paquet annonçant le nombre d&apos;enregistrements, sans l&apos;accepter ni le redemander : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>The box on %1 did not answer the count packet within %2 s: the download stopped. The box may hold part of the database; start the download again.</source>
        <translation>Le récepteur sur %1 n&apos;a pas répondu au paquet annonçant le nombre d&apos;enregistrements en %2 s : l&apos;envoi a été interrompu. Le récepteur ne contient peut-être qu&apos;une partie de la liste ; relancez l&apos;envoi.</translation>
    </message>
    <message>
        <source>Send Complete !</source>
        <translation>Envoi terminé !</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: not a regular file</source>
        <translation>impossible d&apos;écrire %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write %1: folder %2: %3</source>
        <translation>impossible d&apos;écrire %1 : dossier %2 : %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>impossible de créer un fichier temporaire à côté de %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it as %2: %3</source>
        <translation>impossible de lire %1 pour le conserver sous %2 : %3</translation>
    </message>
    <message>
        <source>favourite group %1</source>
        <translation>groupe de favoris %1</translation>
    </message>
    <message>
        <source>the line is %1 characters long, longer than any row</source>
        <translation>la ligne fait %1 caractères, plus que toute ligne possible</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas refermé</translation>
    </message>
    <message>
        <source>unknown column %1</source>
        <translation>colonne inconnue %1</translation>
    </message>
    <message>
        <source>two %1 columns</source>
        <translation>deux colonnes %1</translation>
    </message>
    <message>
        <source>no %1 column</source>
        <translation>aucune colonne %1</translation>
    </message>
    <message>
        <source>%1 columns where %2 are expected</source>
        <translation>%1 colonnes au lieu des %2 attendues</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>le nom %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1 holds a character the box cannot store (not Latin-1)</source>
        <translation>%1 contient un caractère que le récepteur ne peut pas stocker (hors Latin-1)</translation>
    </message>
    <message>
        <source>%1 is %2, not a number from %3 to %4</source>
        <translation>%1 vaut %2 au lieu d&apos;un nombre compris entre %3 et %4</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 vaut %2 au lieu de 0 ou 1</translation>
    </message>
    <message>
        <source>Favourites is %1, not group numbers from 1 to %2</source>
        <translation>Favourites vaut %1 au lieu de numéros de groupe de 1 à %2</translation>
    </message>
    <message>
        <source>Polarisation is %1, not Horizontal or Vertical</source>
        <translation>Polarisation vaut %1 au lieu de Horizontal ou Vertical</translation>
    </message>
    <message>
        <source>Type is %1, not V or R</source>
        <translation>Type vaut %1 au lieu de V ou R</translation>
    </message>
    <message>
        <source>a radio service (R) with VID %1</source>
        <translation>une chaîne radio (R) avec le VID %1</translation>
    </message>
    <message>
        <source>a TV service (V) with VID 0</source>
        <translation>une chaîne TV (V) avec le VID 0</translation>
    </message>
    <message>
        <source>no satellite named %1</source>
        <translation>aucun satellite nommé %1</translation>
    </message>
    <message>
        <source>no %1 on %2</source>
        <translation>aucun %1 sur %2</translation>
    </message>
    <message>
        <source>no %1 on any satellite</source>
        <translation>%1 ne figure sur aucun satellite</translation>
    </message>
    <message>
        <source>%1 is on %2 satellites (%3); a Satellite column says which</source>
        <translation>%1 se trouve sur %2 satellites (%3) ; une colonne Satellite doit indiquer lequel</translation>
    </message>
    <message>
        <source>more than the %1 services the table holds</source>
        <translation>plus que les %1 chaînes que peut contenir la table des chaînes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3 (and %4 more)</source>
        <translation>%1 : ligne %2 : %3 (et %4 autres)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1 : ligne %2 : %3</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a whole number</source>
        <translation>la fréquence &quot;%1&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>frequency %1 kHz is outside 1 to 99999 MHz</source>
        <translation>la fréquence %1 kHz est hors de la plage de 1 à 99999 MHz</translation>
    </message>
    <message>
        <source>symbol rate &quot;%1&quot; is not a whole number</source>
        <translation>le débit symbole &quot;%1&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>symbol rate %1 S/s is outside 1 to 99999 kS/s</source>
        <translation>le débit symbole %1 S/s est hors de la plage de 1 à 99999 kS/s</translation>
    </message>
    <message>
        <source>polarisation &quot;%1&quot; is none of H, V, L, R</source>
        <translation>la polarisation &quot;%1&quot; n&apos;est ni H, ni V, ni L, ni R</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>le nom de section n&apos;a pas de ] fermant</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>ce n&apos;est pas une ligne de la forme KEY = VALUE</translation>
    </message>
    <message>
        <source>a value before the first [CHANNEL] section</source>
        <translation>une valeur avant la première section [CHANNEL]</translation>
    </message>
    <message>
        <source>the entry names no DELIVERY_SYSTEM</source>
        <translation>l&apos;entrée n&apos;indique aucun DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>l&apos;entrée n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no delivery system</source>
        <translation>&quot;%1&quot; ne désigne aucun système de transmission</translation>
    </message>
    <message>
        <source>a transponder line needs a frequency, a polarisation and a symbol rate</source>
        <translation>une ligne de transpondeur doit indiquer une fréquence, une polarisation et un débit symbole</translation>
    </message>
    <message>
        <source>%1 is not a scan table: %2</source>
        <translation>%1 n&apos;est pas une table de scan : %2</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems)</source>
        <translation>le fichier ne contient aucun transpondeur DVB-S ou DVB-S2 lisible (%1 entrées d&apos;autres systèmes de transmission)</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads</source>
        <translation>le fichier ne contient aucun transpondeur DVB-S ou DVB-S2 lisible</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads (%1 entries of other delivery systems); line %2: %3</source>
        <translation>le fichier ne contient aucun transpondeur DVB-S ou DVB-S2 lisible (%1 entrées d&apos;autres systèmes de transmission) ; ligne %2 : %3</translation>
    </message>
    <message>
        <source>it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2</source>
        <translation>le fichier ne contient aucun transpondeur DVB-S ou DVB-S2 lisible ; ligne %1 : %2</translation>
    </message>
    <message>
        <source>it holds no entries</source>
        <translation>le fichier ne contient aucune entrée</translation>
    </message>
    <message>
        <source>line %1 is neither a [CHANNEL] section nor a line such as &quot;S 10719000 V 27500000 3/4&quot;</source>
        <translation>la ligne %1 n&apos;est ni une section [CHANNEL] ni une ligne du type &quot;S 10719000 V 27500000 3/4&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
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
        <translation>octets stockés sans nom de champ</translation>
    </message>
    <message>
        <source>satellite %1</source>
        <translation>satellite %1</translation>
    </message>
    <message>
        <source>TP %1 %2 on %3</source>
        <translation>TP %1 %2 sur %3</translation>
    </message>
    <message>
        <source>service %1 (SID %2) on TP %3 %4 of %5</source>
        <translation>chaîne %1 (SID %2) sur le TP %3 %4 de %5</translation>
    </message>
    <message>
        <source>name %1 -&gt; %2</source>
        <translation>name %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1 TPs, %2 services</source>
        <translation>%1 TP, %2 chaînes</translation>
    </message>
    <message>
        <source>%1 kS/s, %2 services</source>
        <translation>%1 kS/s, %2 chaînes</translation>
    </message>
    <message>
        <source>channel order</source>
        <translation>ordre des chaînes</translation>
    </message>
    <message>
        <source>the TV and radio lists keep their order but interleave differently</source>
        <translation>les listes TV et radio gardent leur ordre mais s&apos;entremêlent différemment</translation>
    </message>
    <message>
        <source>moved from %1 to %2</source>
        <translation>déplacée de %1 à %2</translation>
    </message>
    <message>
        <source>moved against the services around it, still %1</source>
        <translation>déplacée par rapport aux chaînes voisines, toujours à %1</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the radio list</source>
        <translation>déplacée de la position %1 à la position %2 dans la liste radio</translation>
    </message>
    <message>
        <source>moved from place %1 to %2 in the TV list</source>
        <translation>déplacée de la position %1 à la position %2 dans la liste TV</translation>
    </message>
    <message>
        <source>place %1 in the radio list</source>
        <translation>la position %1 de la liste radio</translation>
    </message>
    <message>
        <source>place %1 in the TV list</source>
        <translation>la position %1 de la liste TV</translation>
    </message>
</context>
<context>
    <name>FavouriteGroupsDialog</name>
    <message>
        <source>Favourite Groups</source>
        <translation>Groupes de favoris</translation>
    </message>
    <message>
        <source>An empty name gives the group its default name back.</source>
        <translation>Un nom vide rend au groupe son nom par défaut.</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Groupe &amp;%1 :</translation>
    </message>
    <message>
        <source>The name of group %1 holds a character the box cannot store (not Latin-1).</source>
        <translation>Le nom du groupe %1 contient un caractère que le récepteur ne peut pas stocker (hors Latin-1).</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>zelEditor Help</source>
        <translation>Aide de zelEditor</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
</context>
<context>
    <name>NumberDlg</name>
    <message>
        <source>Move to Number</source>
        <translation>Déplacer au numéro</translation>
    </message>
</context>
<context>
    <name>OrderReportWindow</name>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Can not save the report !

%1</source>
        <translation>Impossible d&apos;enregistrer le rapport !

%1</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <extracomment>File types of the save dialog: keep the patterns in brackets.</extracomment>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>PrintedListTexts</name>
    <message>
        <source>Favourites: %1</source>
        <extracomment>%1 is the favourite group&apos;s name.</extracomment>
        <translation>Favoris : %1</translation>
    </message>
    <message>
        <source>TV services</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio services</source>
        <translation>Chaînes radio</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>Aucune chaîne</translation>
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
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Can not print the channel list !</source>
        <translation>Impossible d&apos;imprimer la liste des chaînes !</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;All files (*.*)</source>
        <translation>Fichier PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Can not export file !

%1</source>
        <translation>Impossible d&apos;exporter le fichier !

%1</translation>
    </message>
</context>
<context>
    <name>ReferenceOrderDlg</name>
    <message>
        <source>Services the reference lacks &amp;stay in their places</source>
        <translation>Les chaînes absentes de la référence re&amp;stent à leur place</translation>
    </message>
    <message>
        <source>&amp;Add the reference&apos;s services this list lacks</source>
        <translation>&amp;Ajouter les chaînes de la référence absentes de cette liste</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>Services the reference lacks go to the &amp;end</source>
        <translation>Les chaînes absentes de la référence vont à la &amp;fin</translation>
    </message>
</context>
<context>
    <name>ScanTableDlg</name>
    <message>
        <source>Add Satellite from Scan Table</source>
        <translation>Ajouter un satellite depuis une table de scan</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtre</translation>
    </message>
    <message>
        <source>name or position</source>
        <translation>nom ou position</translation>
    </message>
    <message>
        <source>&amp;Other File…</source>
        <translation>&amp;Autre fichier…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nom du satellite</translation>
    </message>
</context>
<context>
    <name>ServiceDlg</name>
    <message>
        <source>Edit Service</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nom de la chaîne</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Numéro</translation>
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
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>The serial device this COM number opens</source>
        <translation>Le port série ouvert pour ce numéro COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TpDlg</name>
    <message>
        <source>Edit Transponder Information</source>
        <translation>Paramètres du transpondeur</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>SymboRate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>KS/s</source>
        <translation>kS/s</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
</context>
<context>
    <name>ZelSatView</name>
    <message>
        <source>Satellite Info</source>
        <translation>Infos satellite</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nom sat.</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <translation>LNB bas</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <source>UNIVERSAL</source>
        <translation>UNIVERSEL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SIMPLE</translation>
    </message>
    <message>
        <source>LNB High</source>
        <translation>LNB haut</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <source>22KHZ</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alim. LNB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>DiSEqCSwitch</source>
        <translation>Switch DiSEqC</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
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
        <translation>Liste TP</translation>
    </message>
    <message>
        <source>Serives</source>
        <translation>Chaînes</translation>
    </message>
</context>
<context>
    <name>ZelServView</name>
    <message>
        <source>Service Information</source>
        <translation>Infos chaîne</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite :</translation>
    </message>
    <message>
        <source>TP:</source>
        <translation>TP :</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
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
        <translation>Cryptée</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>Find: name, SID or PID (Ctrl+F)</source>
        <translation>Rechercher : nom, SID ou PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Show the members of one favourite group</source>
        <translation>Afficher les chaînes d&apos;un groupe de favoris</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>The scan table does not have these TPs:
%1

Delete them ?</source>
        <translation>La table de scan ne contient pas ces TP :
%1

Les supprimer ?</translation>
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
        <translation>Ajout de satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renommage du satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Suppression du satellite</translation>
    </message>
    <message>
        <source>Satellite Position</source>
        <translation>Position du satellite</translation>
    </message>
    <message>
        <source>LNB Setting</source>
        <translation>Réglage LNB</translation>
    </message>
    <message>
        <source>Switch Setting</source>
        <translation>Réglage du switch</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajout de transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modification du transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Suppression du transpondeur</translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation>Suppression de la chaîne</translation>
    </message>
    <message>
        <source>Rename Service</source>
        <translation>Renommage de la chaîne</translation>
    </message>
    <message>
        <source>Service Flag</source>
        <translation>Attribut de la chaîne</translation>
    </message>
    <message>
        <source>Service Number</source>
        <translation>Numéro de la chaîne</translation>
    </message>
    <message>
        <source>Move Service</source>
        <translation>Déplacement de la chaîne</translation>
    </message>
    <message>
        <source>Sort Services</source>
        <translation>Tri des chaînes</translation>
    </message>
    <message>
        <source>Delete Services</source>
        <translation>Suppression des chaînes</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Application de l&apos;ordre</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Edit Services</source>
        <translation>Modification des chaînes</translation>
    </message>
    <message>
        <source>Rename Favourite Group</source>
        <translation>Renommage du groupe de favoris</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step, such as &quot;Delete Service&quot;.</extracomment>
        <translation>&amp;Rétablir %1</translation>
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
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes when zelEditor starts again.</source>
        <translation>La nouvelle langue s&apos;appliquera au prochain démarrage de zelEditor.</translation>
    </message>
</context>
<context>
    <name>ui::PrintOptionsDlg</name>
    <message>
        <source>&amp;TP and SID columns</source>
        <translation>Colonnes &amp;TP et SID</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
</context>
<context>
    <name>ui::ServiceListModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>Cryptée</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorée</translation>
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
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarisation</translation>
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
