<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Quillomar</source>
        <translation>Quillomar</translation>
    </message>
    <message>
        <source>The Quillomar icon</source>
        <translation>El icono de Quillomar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>About Quillomar</source>
        <translation>Acerca de Quillomar</translation>
    </message>
    <message>
        <source>Apples Scenario</source>
        <translation>Escenario de manzano</translation>
    </message>
    <message>
        <source>Banana Scenario</source>
        <translation>Escenario de banano</translation>
    </message>
    <message>
        <source>Berry Scenario</source>
        <translation>Escenario de frutos rojos</translation>
    </message>
    <message>
        <source>Brassica Scenario</source>
        <translation>Escenario de brásicas</translation>
    </message>
    <message>
        <source>Bulb Scenario</source>
        <translation>Escenario de cultivos de bulbo</translation>
    </message>
    <message>
        <source>Cereal Scenario</source>
        <translation>Escenario de cereales</translation>
    </message>
    <message>
        <source>Collected Items</source>
        <translation>Muestras recogidas</translation>
    </message>
    <message>
        <source>Cost of Procedure</source>
        <translation>Coste del procedimiento</translation>
    </message>
    <message>
        <source>Cotton Scenario</source>
        <translation>Escenario de algodón</translation>
    </message>
    <message>
        <source>Curcurbit Scenario</source>
        <translation>Escenario de cucurbitáceas</translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation>Situación actual</translation>
    </message>
    <message>
        <source>Enter User File Name</source>
        <translation>Nombre del archivo de resultados</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Flower Scenario</source>
        <translation>Escenario de flores</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Insect Procedures</source>
        <translation>Procedimientos para insectos</translation>
    </message>
    <message>
        <source>Item Collected</source>
        <translation>Muestra recogida</translation>
    </message>
    <message>
        <source>Legume Scenario</source>
        <translation>Escenario de leguminosas</translation>
    </message>
    <message>
        <source>Lettuce Scenario</source>
        <translation>Escenario de lechuga</translation>
    </message>
    <message>
        <source>Other Crop Scenario</source>
        <translation>Escenario de otro cultivo</translation>
    </message>
    <message>
        <source>Peanut Scenario</source>
        <translation>Escenario de maní</translation>
    </message>
    <message>
        <source>Pineapple Scenario</source>
        <translation>Escenario de piña</translation>
    </message>
    <message>
        <source>Potato Scenario</source>
        <translation>Escenario de papa</translation>
    </message>
    <message>
        <source>Preliminary Diagnosis</source>
        <translation>Diagnóstico preliminar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Procedure Result</source>
        <translation>Resultado del procedimiento</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Procedimientos</translation>
    </message>
    <message>
        <source>Quillomar for Windows</source>
        <translation>Quillomar para Windows</translation>
    </message>
    <message>
        <source>Referral Results</source>
        <translation>Resultados de los envíos</translation>
    </message>
    <message>
        <source>Root Crop Scenario</source>
        <translation>Escenario de cultivos de raíz</translation>
    </message>
    <message>
        <source>Scenario Credits</source>
        <translation>Créditos del escenario</translation>
    </message>
    <message>
        <source>Scenario List</source>
        <translation>Lista de escenarios</translation>
    </message>
    <message>
        <source>Select Bacteria</source>
        <translation>Seleccionar bacterias</translation>
    </message>
    <message>
        <source>Select Fungi</source>
        <translation>Seleccionar hongos</translation>
    </message>
    <message>
        <source>Select Fungicide </source>
        <translation>Seleccionar fungicida </translation>
    </message>
    <message>
        <source>Select Insecticide</source>
        <translation>Seleccionar insecticida</translation>
    </message>
    <message>
        <source>Select Nutrients</source>
        <translation>Seleccionar nutrientes</translation>
    </message>
    <message>
        <source>Select Pesticides</source>
        <translation>Seleccionar plaguicidas</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>Select Scenario Type</source>
        <translation>Seleccionar tipo de escenario</translation>
    </message>
    <message>
        <source>Select Viruses</source>
        <translation>Seleccionar virus</translation>
    </message>
    <message>
        <source>Show Fungi</source>
        <translation>Mostrar hongos</translation>
    </message>
    <message>
        <source>Show Insects</source>
        <translation>Mostrar insectos</translation>
    </message>
    <message>
        <source>Soil Nematode Extraction Methods</source>
        <translation>Métodos de extracción de nematodos del suelo</translation>
    </message>
    <message>
        <source>Soil Procedures</source>
        <translation>Procedimientos para el suelo</translation>
    </message>
    <message>
        <source>Strawberry Scenario</source>
        <translation>Escenario de fresa</translation>
    </message>
    <message>
        <source>Sugar Cane Scenario</source>
        <translation>Escenario de caña de azúcar</translation>
    </message>
    <message>
        <source>Tree Crop Scenario</source>
        <translation>Escenario de frutales</translation>
    </message>
    <message>
        <source>Final Diagnosis</source>
        <translation>Diagnóstico final</translation>
    </message>
    <message>
        <source>Quillomar Notepad</source>
        <translation>Bloc de notas de Quillomar</translation>
    </message>
    <message>
        <source>Quillomar for Crop Protection</source>
        <translation>Quillomar para la protección de cultivos</translation>
    </message>
    <message>
        <source>Quillomar Help</source>
        <translation>Ayuda de Quillomar</translation>
    </message>
    <message>
        <source>Another Scenario</source>
        <translation>Otro escenario</translation>
    </message>
    <message>
        <source>Ask About</source>
        <translation>Preguntar sobre</translation>
    </message>
    <message>
        <source>Ask Grower about</source>
        <translation>Preguntar al agricultor sobre</translation>
    </message>
    <message>
        <source>Ask Neighbour</source>
        <translation>Preguntar al vecino</translation>
    </message>
    <message>
        <source>Changes in Management</source>
        <translation>Cambios en el manejo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cultivation</source>
        <translation>Labores de cultivo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut Into</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Debriefing</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Disease Management</source>
        <translation>Manejo de enfermedades</translation>
    </message>
    <message>
        <source>Drainage</source>
        <translation>Drenaje</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Examine Achenes</source>
        <translation>Examinar aquenios</translation>
    </message>
    <message>
        <source>Examine Base</source>
        <translation>Examinar base</translation>
    </message>
    <message>
        <source>Examine Berry</source>
        <translation>Examinar baya</translation>
    </message>
    <message>
        <source>Examine Bolls</source>
        <translation>Examinar cápsulas</translation>
    </message>
    <message>
        <source>Examine Branches</source>
        <translation>Examinar ramas</translation>
    </message>
    <message>
        <source>Examine Bulb</source>
        <translation>Examinar bulbo</translation>
    </message>
    <message>
        <source>Examine Corms/Rhizomes</source>
        <translation>Examinar cormos/rizomas</translation>
    </message>
    <message>
        <source>Examine Crown</source>
        <translation>Examinar corona</translation>
    </message>
    <message>
        <source>Examine Florets</source>
        <translation>Examinar flósculos</translation>
    </message>
    <message>
        <source>Examine Flower</source>
        <translation>Examinar flor</translation>
    </message>
    <message>
        <source>Examine Flowers</source>
        <translation>Examinar flores</translation>
    </message>
    <message>
        <source>Examine Fruit</source>
        <translation>Examinar fruto</translation>
    </message>
    <message>
        <source>Examine Head</source>
        <translation>Examinar cabeza</translation>
    </message>
    <message>
        <source>Examine Inflorescence</source>
        <translation>Examinar inflorescencia</translation>
    </message>
    <message>
        <source>Examine Leaves</source>
        <translation>Examinar hojas</translation>
    </message>
    <message>
        <source>Examine Nodules</source>
        <translation>Examinar nódulos</translation>
    </message>
    <message>
        <source>Examine Nuts</source>
        <translation>Examinar frutos secos</translation>
    </message>
    <message>
        <source>Examine Petioles</source>
        <translation>Examinar pecíolos</translation>
    </message>
    <message>
        <source>Examine Pods</source>
        <translation>Examinar vainas</translation>
    </message>
    <message>
        <source>Examine Pseudostems</source>
        <translation>Examinar pseudotallos</translation>
    </message>
    <message>
        <source>Examine Roots</source>
        <translation>Examinar raíces</translation>
    </message>
    <message>
        <source>Examine Runners</source>
        <translation>Examinar estolones</translation>
    </message>
    <message>
        <source>Examine Seeds</source>
        <translation>Examinar semillas</translation>
    </message>
    <message>
        <source>Examine Sett</source>
        <translation>Examinar esqueje</translation>
    </message>
    <message>
        <source>Examine Sett Roots</source>
        <translation>Examinar raíces del esqueje</translation>
    </message>
    <message>
        <source>Examine Shoot</source>
        <translation>Examinar brote</translation>
    </message>
    <message>
        <source>Examine Shoot Roots</source>
        <translation>Examinar raíces del brote</translation>
    </message>
    <message>
        <source>Examine Soil</source>
        <translation>Examinar suelo</translation>
    </message>
    <message>
        <source>Examine Stems</source>
        <translation>Examinar tallos</translation>
    </message>
    <message>
        <source>Examine Suckers</source>
        <translation>Examinar hijuelos</translation>
    </message>
    <message>
        <source>Examine Tiller</source>
        <translation>Examinar macollo</translation>
    </message>
    <message>
        <source>Examine Tillers</source>
        <translation>Examinar macollos</translation>
    </message>
    <message>
        <source>Examine Tubers</source>
        <translation>Examinar tubérculos</translation>
    </message>
    <message>
        <source>Examine Weeds</source>
        <translation>Examinar malezas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit Lab</source>
        <translation>Salir del laboratorio</translation>
    </message>
    <message>
        <source>Exit Notepad</source>
        <translation>Salir del bloc de notas</translation>
    </message>
    <message>
        <source>Exit Quillomar</source>
        <translation>Salir de Quillomar</translation>
    </message>
    <message>
        <source>Feedback Help</source>
        <translation>Ayuda de la evaluación</translation>
    </message>
    <message>
        <source>Fertiliser Applicator</source>
        <translation>Abonadora</translation>
    </message>
    <message>
        <source>Fertilizer</source>
        <translation>Fertilizantes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Fungicides</source>
        <translation>Fungicidas</translation>
    </message>
    <message>
        <source>Grower Diagnosis</source>
        <translation>Diagnóstico del agricultor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Herbicides</source>
        <translation>Herbicidas</translation>
    </message>
    <message>
        <source>History of Problem</source>
        <translation>Historia del problema</translation>
    </message>
    <message>
        <source>Insect Management</source>
        <translation>Manejo de insectos</translation>
    </message>
    <message>
        <source>Insect Traps</source>
        <translation>Trampas de insectos</translation>
    </message>
    <message>
        <source>Insecticides</source>
        <translation>Insecticidas</translation>
    </message>
    <message>
        <source>Insects</source>
        <translation>Insectos</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Riego</translation>
    </message>
    <message>
        <source>Land Use History</source>
        <translation>Historial de uso del suelo</translation>
    </message>
    <message>
        <source>Load Scenario</source>
        <translation>Cargar escenario</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Observar</translation>
    </message>
    <message>
        <source>Neighbours&apos; Crops</source>
        <translation>Cultivos de los vecinos</translation>
    </message>
    <message>
        <source>Nematicides</source>
        <translation>Nematicidas</translation>
    </message>
    <message>
        <source>Nematodes</source>
        <translation>Nematodos</translation>
    </message>
    <message>
        <source>Notepad Help</source>
        <translation>Ayuda del bloc de notas</translation>
    </message>
    <message>
        <source>Optimal Route</source>
        <translation>Ruta óptima</translation>
    </message>
    <message>
        <source>Other Observations</source>
        <translation>Otras observaciones</translation>
    </message>
    <message>
        <source>Past Weather</source>
        <translation>Tiempo pasado</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Phone Grower</source>
        <translation>Llamar al agricultor</translation>
    </message>
    <message>
        <source>Plant Damage</source>
        <translation>Daño en las plantas</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimir resultados</translation>
    </message>
    <message>
        <source>Quantitative Assessment</source>
        <translation>Evaluación cuantitativa</translation>
    </message>
    <message>
        <source>Recommended Action</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>Research Weather</source>
        <translation>Consultar el tiempo</translation>
    </message>
    <message>
        <source>Running Totals</source>
        <translation>Totales acumulados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Seed Drill</source>
        <translation>Sembradora</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Solution and Feedback</source>
        <translation>Solución y evaluación</translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation>Pulverizador</translation>
    </message>
    <message>
        <source>Symptom Distribution</source>
        <translation>Distribución de síntomas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Variety/Cultivar/Source</source>
        <translation>Variedad/cultivar/origen</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Weed Management</source>
        <translation>Manejo de malezas</translation>
    </message>
    <message>
        <source>Weeds</source>
        <translation>Malezas</translation>
    </message>
    <message>
        <source>About This Scenario</source>
        <translation>Acerca de este escenario</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Go Lab</source>
        <translation>Ir al laboratorio</translation>
    </message>
    <message>
        <source>Initial Scenario Information</source>
        <translation>Información inicial del escenario</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc de notas</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar solución</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>%1 - Cut Into</source>
        <translation>%1 - Cortar</translation>
    </message>
    <message>
        <source>%1 - Examine</source>
        <translation>%1 - Examinar</translation>
    </message>
    <message>
        <source>%1 - Humidity Chambers</source>
        <translation>%1 - Cámaras húmedas</translation>
    </message>
    <message>
        <source>%1 - In the Lab</source>
        <translation>%1 - En el laboratorio</translation>
    </message>
    <message>
        <source>%1 - Insect</source>
        <translation>%1 - Insecto</translation>
    </message>
    <message>
        <source>%1 - Insect Rearing</source>
        <translation>%1 - Cría de insectos</translation>
    </message>
    <message>
        <source>%1 - Insect%2</source>
        <translation>%1 - Insecto%2</translation>
    </message>
    <message>
        <source>%1 - Microscope</source>
        <translation>%1 - Microscopio</translation>
    </message>
    <message>
        <source>%1 - Nematode Extraction</source>
        <translation>%1 - Extracción de nematodos</translation>
    </message>
    <message>
        <source>%1 - Nematode Extraction - %2</source>
        <translation>%1 - Extracción de nematodos - %2</translation>
    </message>
    <message>
        <source>%1 - Pest Identification</source>
        <translation>%1 - Identificación de la plaga</translation>
    </message>
    <message>
        <source>%1 Closely</source>
        <translation>%1 de cerca</translation>
    </message>
    <message>
        <source>Baermann Funnel</source>
        <translation>Embudo de Baermann</translation>
    </message>
    <message>
        <source>Centrifuge Floatation</source>
        <translation>Centrifugación-flotación</translation>
    </message>
    <message>
        <source>Modified Baermann Funnel</source>
        <translation>Embudo de Baermann modificado</translation>
    </message>
    <message>
        <source>Examine Insect</source>
        <translation>Examinar insecto</translation>
    </message>
    <message>
        <source>Initial Lab Information</source>
        <translation>Información inicial del laboratorio</translation>
    </message>
    <message>
        <source>Sample Insect</source>
        <translation>Insecto de muestra</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 (ordinal)</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1 is not a whole number of dollars from 0 to 32767</source>
        <translation>%1 no es un número entero de dólares entre 0 y 32767</translation>
    </message>
    <message>
        <source>a referral list without entries is stored as no list: its tests are not offered</source>
        <translation>una lista de análisis sin entradas se guarda como ninguna lista: sus análisis no se ofrecen</translation>
    </message>
    <message>
        <source>an empty list is stored as no list: the trainee finds no %1</source>
        <translation>una lista vacía se guarda como ninguna lista: el estudiante no encuentra %1</translation>
    </message>
    <message>
        <source>command %1 is answered already by the %2 command item: this item is never shown</source>
        <translation>el comando %1 ya lo responde el %2 elemento de comando: este elemento no se muestra nunca</translation>
    </message>
    <message>
        <source>command %1 is offered by no menu: the item is never shown</source>
        <translation>ningún menú ofrece el comando %1: el elemento no se muestra nunca</translation>
    </message>
    <message>
        <source>command items</source>
        <translation>los elementos de comando</translation>
    </message>
    <message>
        <source>fungi</source>
        <translation>hongos</translation>
    </message>
    <message>
        <source>general feedback: the debriefing gives the trainee none</source>
        <translation>comentario general: la evaluación no le da ninguno al estudiante</translation>
    </message>
    <message>
        <source>has debriefing texts but importantClue is 0: the points to note leave them out</source>
        <translation>tiene textos de evaluación pero importantClue es 0: los puntos a destacar los omiten</translation>
    </message>
    <message>
        <source>importantClue is set but both debriefing texts are empty: the point to note says nothing</source>
        <translation>importantClue está puesto pero los dos textos de evaluación están vacíos: el punto a destacar no dice nada</translation>
    </message>
    <message>
        <source>initial scenario information: the case opens with &quot;No information entered.&quot;</source>
        <translation>información inicial del escenario: el caso empieza con «No se ha introducido información»</translation>
    </message>
    <message>
        <source>insects</source>
        <translation>insectos</translation>
    </message>
    <message>
        <source>is %1 characters long as the trainee sees it, which the file stores in %2 bytes (a letter beyond plain English takes two or more, a line break two); at most %3 bytes fit</source>
        <translation>tiene %1 caracteres tal como lo ve el estudiante, que el archivo guarda en %2 bytes (una letra fuera del inglés simple ocupa dos o más, un salto de línea dos); caben como máximo %3 bytes</translation>
    </message>
    <message>
        <source>is %1 characters long; at most %2 fit</source>
        <translation>tiene %1 caracteres; caben como máximo %2</translation>
    </message>
    <message>
        <source>is %1 characters long; the referral list shows %2 on one line and wraps the rest</source>
        <translation>tiene %1 caracteres; la lista de análisis muestra %2 en una línea y pasa el resto a la siguiente</translation>
    </message>
    <message>
        <source>is empty: the scenario list shows a blank line for this case</source>
        <translation>está vacío: la lista de escenarios muestra una línea en blanco para este caso</translation>
    </message>
    <message>
        <source>is still to be written (it holds the placeholder %1)</source>
        <translation>falta escribirlo (contiene el marcador %1)</translation>
    </message>
    <message>
        <source>no item %1, the %2</source>
        <translation>no hay elemento %1, %2</translation>
    </message>
    <message>
        <source>optimal route: the debriefing&apos;s Optimal Route has nothing to show</source>
        <translation>ruta óptima: la Ruta óptima de la evaluación no tiene nada que mostrar</translation>
    </message>
    <message>
        <source>picture %1 %2</source>
        <translation>la imagen %1 %2</translation>
    </message>
    <message>
        <source>recommended action: the debriefing&apos;s Recommended Action has nothing to show</source>
        <translation>acción recomendada: la Acción recomendada de la evaluación no tiene nada que mostrar</translation>
    </message>
    <message>
        <source>resistance lists or the soil&apos;s nutrients, pesticides and baiting lists</source>
        <translation>las listas de resistencia ni las listas de nutrientes, plaguicidas y cebos del suelo</translation>
    </message>
    <message>
        <source>solution: the debriefing has no solution to show</source>
        <translation>solución: la evaluación no tiene ninguna solución que mostrar</translation>
    </message>
    <message>
        <source>the points to note never read %1: its importantClue and debriefing texts are never shown</source>
        <translation>los puntos a destacar nunca leen %1: su importantClue y sus textos de evaluación no se muestran nunca</translation>
    </message>
    <message>
        <source>video %1 %2</source>
        <translation>el vídeo %1 %2</translation>
    </message>
</context>
<context>
    <name>Debriefing</name>
    <message>
        <source>General Feedback:</source>
        <translation>Evaluación general:</translation>
    </message>
    <message>
        <source>No information entered.</source>
        <translation>No se ha introducido información.</translation>
    </message>
    <message>
        <source>Solution not entered!</source>
        <translation>¡No se ha introducido la solución!</translation>
    </message>
    <message>
        <source>The Solution is:</source>
        <translation>La solución es:</translation>
    </message>
    <message>
        <source>You performed  %1  action.</source>
        <translation>Ha realizado  %1  acción.</translation>
    </message>
    <message>
        <source>You performed  %1  actions.</source>
        <translation>Ha realizado  %1  acciones.</translation>
    </message>
    <message>
        <source>Your total costs were: $ %1</source>
        <translation>Sus costes totales fueron: $ %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>&amp;Printer and port</source>
        <translation>&amp;Impresora y puerto</translation>
    </message>
    <message>
        <source>&lt;&lt;  Previous Fungus</source>
        <translation>&lt;&lt;  Hongo anterior</translation>
    </message>
    <message>
        <source>&lt;&lt;  Previous Insect</source>
        <translation>&lt;&lt;  Insecto anterior</translation>
    </message>
    <message>
        <source>A training simulator for the diagnosis of pest and disease problems in crops.</source>
        <translation>Un simulador de formación para el diagnóstico de plagas y enfermedades de los cultivos.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Actions Performed:</source>
        <translation>Acciones realizadas:</translation>
    </message>
    <message>
        <source>Agar Plates</source>
        <translation>Placas de agar</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Manzanas</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Bacteria</source>
        <translation>Bacterias</translation>
    </message>
    <message>
        <source>Bacterial Tests</source>
        <translation>Pruebas bacterianas</translation>
    </message>
    <message>
        <source>Baiting</source>
        <translation>Cebos</translation>
    </message>
    <message>
        <source>Bananas</source>
        <translation>Bananos</translation>
    </message>
    <message>
        <source>Berry Crops</source>
        <translation>Frutos rojos</translation>
    </message>
    <message>
        <source>Brassicas</source>
        <translation>Brásicas</translation>
    </message>
    <message>
        <source>Bulb Crops</source>
        <translation>Cultivos de bulbo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Centrifuge-Floatation</source>
        <translation>Centrifugación-flotación</translation>
    </message>
    <message>
        <source>Cereal</source>
        <translation>Cereales</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Cambiar de carpeta</translation>
    </message>
    <message>
        <source>Click on an item to look at the results of applying different procedures</source>
        <translation>Haga clic en una muestra para ver los resultados de aplicarle distintos procedimientos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Collect Insect </source>
        <translation>Recoger insecto </translation>
    </message>
    <message>
        <source>Collected Insects</source>
        <translation>Insectos recogidos</translation>
    </message>
    <message>
        <source>Collected Objects</source>
        <translation>Objetos recogidos</translation>
    </message>
    <message>
        <source>Cost of Procedure ($):</source>
        <translation>Coste del procedimiento ($):</translation>
    </message>
    <message>
        <source>Costs so far:  $</source>
        <translation>Costes hasta ahora:  $</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodón</translation>
    </message>
    <message>
        <source>Curcurbit</source>
        <translation>Cucurbitáceas</translation>
    </message>
    <message>
        <source>Current Directory:</source>
        <translation>Carpeta actual:</translation>
    </message>
    <message>
        <source>Designed with crop protection tutors and their trainees.</source>
        <translation>Diseñado con profesores de protección de cultivos y sus estudiantes.</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Double click on bacteria you want tested for in the plant part</source>
        <translation>Haga doble clic en las bacterias que desea buscar en la parte de la planta</translation>
    </message>
    <message>
        <source>Double click on fungi you want baited for in the soil</source>
        <translation>Haga doble clic en los hongos que desea atrapar con cebos en el suelo</translation>
    </message>
    <message>
        <source>Double click on fungicides you want tested for resistance to</source>
        <translation>Haga doble clic en los fungicidas cuya resistencia desea probar</translation>
    </message>
    <message>
        <source>Double click on insecticides you want the insect tested against.</source>
        <translation>Haga doble clic en los insecticidas frente a los que desea probar el insecto.</translation>
    </message>
    <message>
        <source>Double click on nutrients you want tested for in the plant part</source>
        <translation>Haga doble clic en los nutrientes que desea analizar en la parte de la planta</translation>
    </message>
    <message>
        <source>Double click on pesticide residues you want the sample tested for ...</source>
        <translation>Haga doble clic en los residuos de plaguicidas que desea analizar en la muestra ...</translation>
    </message>
    <message>
        <source>Double click on viruses you want tested for in the plant part</source>
        <translation>Haga doble clic en los virus que desea buscar en la parte de la planta</translation>
    </message>
    <message>
        <source>Examine</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Examine Fungus</source>
        <translation>Examinar hongo</translation>
    </message>
    <message>
        <source>Examine Insect</source>
        <translation>Examinar insecto</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Fungi</source>
        <translation>Hongos</translation>
    </message>
    <message>
        <source>Fungicide</source>
        <translation>Fungicida</translation>
    </message>
    <message>
        <source>Fungus Number </source>
        <translation>Hongo número </translation>
    </message>
    <message>
        <source>General Crop</source>
        <translation>Cultivo general</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Humidity Chambers</source>
        <translation>Cámaras húmedas</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Insect Number </source>
        <translation>Insecto número </translation>
    </message>
    <message>
        <source>Insect Rearing</source>
        <translation>Cría de insectos</translation>
    </message>
    <message>
        <source>Insecticide</source>
        <translation>Insecticida</translation>
    </message>
    <message>
        <source>Item Collected</source>
        <translation>Muestra recogida</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Lab Procedures</source>
        <translation>Análisis de laboratorio</translation>
    </message>
    <message>
        <source>Legume</source>
        <translation>Leguminosas</translation>
    </message>
    <message>
        <source>Lettuce</source>
        <translation>Lechuga</translation>
    </message>
    <message>
        <source>Made by the Quillomar project team.</source>
        <translation>Hecho por el equipo del proyecto Quillomar.</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
    <message>
        <source>Modified Baermann Funnel</source>
        <translation>Embudo de Baermann modificado</translation>
    </message>
    <message>
        <source>Nematode Extraction</source>
        <translation>Extracción de nematodos</translation>
    </message>
    <message>
        <source>Next Fungus  &gt;&gt;</source>
        <translation>Hongo siguiente  &gt;&gt;</translation>
    </message>
    <message>
        <source>Next Insect  &gt;&gt;</source>
        <translation>Insecto siguiente  &gt;&gt;</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nutrient/pH Analysis</source>
        <translation>Análisis de nutrientes/pH</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nutrientes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pathogenicity</source>
        <translation>Patogenicidad</translation>
    </message>
    <message>
        <source>Peanuts</source>
        <translation>Maní</translation>
    </message>
    <message>
        <source>Pest Identification</source>
        <translation>Identificación de la plaga</translation>
    </message>
    <message>
        <source>Pesticide Residue</source>
        <translation>Residuos de plaguicidas</translation>
    </message>
    <message>
        <source>Pesticides</source>
        <translation>Plaguicidas</translation>
    </message>
    <message>
        <source>Pineapples</source>
        <translation>Piñas</translation>
    </message>
    <message>
        <source>Plant Nutrient Analysis</source>
        <translation>Análisis de nutrientes de la planta</translation>
    </message>
    <message>
        <source>Please enter the name that you wish your results for this scenario to be saved under.  A maximum of 8 characters may be entered.</source>
        <translation>Introduzca el nombre con el que desea guardar sus resultados de este escenario.  Puede introducir un máximo de 8 caracteres.</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Introduzca su nombre</translation>
    </message>
    <message>
        <source>Please enter your student number</source>
        <translation>Introduzca su número de estudiante</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Papas</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Quillomar for Crop Protection</source>
        <translation>Quillomar para la protección de cultivos</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>Referrals</source>
        <translation>Envíos a laboratorio externo</translation>
    </message>
    <message>
        <source>Resistance Testing</source>
        <translation>Pruebas de resistencia</translation>
    </message>
    <message>
        <source>Resistance Testing  &gt;&gt;</source>
        <translation>Pruebas de resistencia  &gt;&gt;</translation>
    </message>
    <message>
        <source>Root Crops</source>
        <translation>Cultivos de raíz</translation>
    </message>
    <message>
        <source>Sample Insect</source>
        <translation>Insecto de muestra</translation>
    </message>
    <message>
        <source>Select the Scenario you wish to load</source>
        <translation>Seleccione el escenario que desea cargar</translation>
    </message>
    <message>
        <source>Selected Scenario</source>
        <translation>Escenario seleccionado</translation>
    </message>
    <message>
        <source>Send away for ...</source>
        <translation>Enviar a analizar ...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Mostrar vídeo</translation>
    </message>
    <message>
        <source>Strawberries</source>
        <translation>Fresas</translation>
    </message>
    <message>
        <source>Sugar Cane</source>
        <translation>Caña de azúcar</translation>
    </message>
    <message>
        <source>Test for All</source>
        <translation>Analizar todo</translation>
    </message>
    <message>
        <source>The results of your referrals are given below</source>
        <translation>Los resultados de sus envíos se muestran a continuación</translation>
    </message>
    <message>
        <source>This procedure will incur</source>
        <translation>Este procedimiento supondrá</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Tree Crops</source>
        <translation>Frutales</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Virus Testing</source>
        <translation>Pruebas de virus</translation>
    </message>
    <message>
        <source>Viruses</source>
        <translation>Virus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>a cost of  $</source>
        <translation>un coste de  $</translation>
    </message>
    <message>
        <source>connected to %s</source>
        <translation>conectada a %s</translation>
    </message>
    <message>
        <source>on the %s </source>
        <translation>en %s </translation>
    </message>
    <message>
        <source>Free software: the programs under the GNU&#xa0;GPL, version&#xa0;3 or later; the sample cases, their pictures and the help under CC&#xa0;BY-SA&#xa0;4.0.</source>
        <translation>Software libre: los programas bajo la GNU&#xa0;GPL, versión&#xa0;3 o posterior; los casos de ejemplo, sus imágenes y la ayuda bajo CC&#xa0;BY-SA&#xa0;4.0.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;About Quillomar</source>
        <translation>&amp;Acerca de Quillomar</translation>
    </message>
    <message>
        <source>&amp;Another Scenario ...</source>
        <translation>&amp;Otro escenario ...</translation>
    </message>
    <message>
        <source>&amp;Ask About ...</source>
        <translation>&amp;Preguntar sobre ...</translation>
    </message>
    <message>
        <source>&amp;Ask Grower about ...</source>
        <translation>Preguntar al &amp;agricultor sobre ...</translation>
    </message>
    <message>
        <source>&amp;Ask Neighbour</source>
        <translation>Preguntar al &amp;vecino</translation>
    </message>
    <message>
        <source>&amp;Changes in Management</source>
        <translation>&amp;Cambios en el manejo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cultivation</source>
        <translation>&amp;Labores de cultivo</translation>
    </message>
    <message>
        <source>&amp;Cut	Shift+Del</source>
        <translation>&amp;Cortar	Mayús+Supr</translation>
    </message>
    <message>
        <source>&amp;Debriefing</source>
        <translation>&amp;Evaluación</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Eliminar	Supr</translation>
    </message>
    <message>
        <source>&amp;Disease Management</source>
        <translation>&amp;Manejo de enfermedades</translation>
    </message>
    <message>
        <source>&amp;Drainage</source>
        <translation>&amp;Drenaje</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Examine Achenes...</source>
        <translation>&amp;Examinar aquenios...</translation>
    </message>
    <message>
        <source>&amp;Examine Base...</source>
        <translation>&amp;Examinar base...</translation>
    </message>
    <message>
        <source>&amp;Examine Berry...</source>
        <translation>&amp;Examinar baya...</translation>
    </message>
    <message>
        <source>&amp;Examine Bolls...</source>
        <translation>&amp;Examinar cápsulas...</translation>
    </message>
    <message>
        <source>&amp;Examine Branches...</source>
        <translation>&amp;Examinar ramas...</translation>
    </message>
    <message>
        <source>&amp;Examine Bulb...</source>
        <translation>&amp;Examinar bulbo...</translation>
    </message>
    <message>
        <source>&amp;Examine Corms/Rhizomes...</source>
        <translation>&amp;Examinar cormos/rizomas...</translation>
    </message>
    <message>
        <source>&amp;Examine Crown...</source>
        <translation>&amp;Examinar corona...</translation>
    </message>
    <message>
        <source>&amp;Examine Florets...</source>
        <translation>&amp;Examinar flósculos...</translation>
    </message>
    <message>
        <source>&amp;Examine Flower...</source>
        <translation>&amp;Examinar flor...</translation>
    </message>
    <message>
        <source>&amp;Examine Flowers...</source>
        <translation>&amp;Examinar flores...</translation>
    </message>
    <message>
        <source>&amp;Examine Fruit...</source>
        <translation>&amp;Examinar fruto...</translation>
    </message>
    <message>
        <source>&amp;Examine Head...</source>
        <translation>&amp;Examinar cabeza...</translation>
    </message>
    <message>
        <source>&amp;Examine Inflorescence...</source>
        <translation>&amp;Examinar inflorescencia...</translation>
    </message>
    <message>
        <source>&amp;Examine Leaves...</source>
        <translation>&amp;Examinar hojas...</translation>
    </message>
    <message>
        <source>&amp;Examine Nodules...</source>
        <translation>&amp;Examinar nódulos...</translation>
    </message>
    <message>
        <source>&amp;Examine Nuts...</source>
        <translation>&amp;Examinar frutos secos...</translation>
    </message>
    <message>
        <source>&amp;Examine Petioles...</source>
        <translation>&amp;Examinar pecíolos...</translation>
    </message>
    <message>
        <source>&amp;Examine Pods...</source>
        <translation>&amp;Examinar vainas...</translation>
    </message>
    <message>
        <source>&amp;Examine Pseudostems...</source>
        <translation>&amp;Examinar pseudotallos...</translation>
    </message>
    <message>
        <source>&amp;Examine Roots...</source>
        <translation>&amp;Examinar raíces...</translation>
    </message>
    <message>
        <source>&amp;Examine Runners...</source>
        <translation>&amp;Examinar estolones...</translation>
    </message>
    <message>
        <source>&amp;Examine Seeds...</source>
        <translation>&amp;Examinar semillas...</translation>
    </message>
    <message>
        <source>&amp;Examine Sett Roots...</source>
        <translation>&amp;Examinar raíces del esqueje...</translation>
    </message>
    <message>
        <source>&amp;Examine Sett...</source>
        <translation>&amp;Examinar esqueje...</translation>
    </message>
    <message>
        <source>&amp;Examine Shoot Roots...</source>
        <translation>&amp;Examinar raíces del brote...</translation>
    </message>
    <message>
        <source>&amp;Examine Shoot...</source>
        <translation>&amp;Examinar brote...</translation>
    </message>
    <message>
        <source>&amp;Examine Soil...</source>
        <translation>Examinar &amp;suelo...</translation>
    </message>
    <message>
        <source>&amp;Examine Stems...</source>
        <translation>&amp;Examinar tallos...</translation>
    </message>
    <message>
        <source>&amp;Examine Suckers...</source>
        <translation>&amp;Examinar hijuelos...</translation>
    </message>
    <message>
        <source>&amp;Examine Tiller...</source>
        <translation>&amp;Examinar macollo...</translation>
    </message>
    <message>
        <source>&amp;Examine Tillers...</source>
        <translation>&amp;Examinar macollos...</translation>
    </message>
    <message>
        <source>&amp;Examine Tubers...</source>
        <translation>&amp;Examinar tubérculos...</translation>
    </message>
    <message>
        <source>&amp;Examine Weeds...</source>
        <translation>&amp;Examinar malezas...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit Notepad</source>
        <translation>&amp;Salir del bloc de notas</translation>
    </message>
    <message>
        <source>&amp;Exit Quillomar</source>
        <translation>&amp;Salir de Quillomar</translation>
    </message>
    <message>
        <source>&amp;Feedback Help</source>
        <translation>&amp;Ayuda de la evaluación</translation>
    </message>
    <message>
        <source>&amp;Fertiliser Applicator</source>
        <translation>&amp;Abonadora</translation>
    </message>
    <message>
        <source>&amp;Fertilizer</source>
        <translation>&amp;Fertilizantes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Fungicides</source>
        <translation>&amp;Fungicidas</translation>
    </message>
    <message>
        <source>&amp;Grower Diagnosis</source>
        <translation>&amp;Diagnóstico del agricultor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Herbicides</source>
        <translation>&amp;Herbicidas</translation>
    </message>
    <message>
        <source>&amp;History of Problem</source>
        <translation>&amp;Historia del problema</translation>
    </message>
    <message>
        <source>&amp;Insect Management</source>
        <translation>Manejo de &amp;insectos</translation>
    </message>
    <message>
        <source>&amp;Insect Traps</source>
        <translation>&amp;Trampas de insectos</translation>
    </message>
    <message>
        <source>&amp;Insecticides</source>
        <translation>&amp;Insecticidas</translation>
    </message>
    <message>
        <source>&amp;Irrigation</source>
        <translation>&amp;Riego</translation>
    </message>
    <message>
        <source>&amp;Land Use History</source>
        <translation>Historial de &amp;uso del suelo</translation>
    </message>
    <message>
        <source>&amp;Load Scenario</source>
        <translation>&amp;Cargar escenario</translation>
    </message>
    <message>
        <source>&amp;Neighbours&apos; Crops</source>
        <translation>Cultivos de los &amp;vecinos</translation>
    </message>
    <message>
        <source>&amp;Nematicides</source>
        <translation>&amp;Nematicidas</translation>
    </message>
    <message>
        <source>&amp;Nematodes</source>
        <translation>&amp;Nematodos</translation>
    </message>
    <message>
        <source>&amp;Notepad Help</source>
        <translation>&amp;Ayuda del bloc de notas</translation>
    </message>
    <message>
        <source>&amp;Optimal Route</source>
        <translation>&amp;Ruta óptima</translation>
    </message>
    <message>
        <source>&amp;Other Observations ...</source>
        <translation>&amp;Otras observaciones ...</translation>
    </message>
    <message>
        <source>&amp;Past Weather</source>
        <translation>&amp;Tiempo pasado</translation>
    </message>
    <message>
        <source>&amp;Paste	Shift+Ins</source>
        <translation>&amp;Pegar	Mayús+Insert</translation>
    </message>
    <message>
        <source>&amp;Phone Grower</source>
        <translation>&amp;Llamar al agricultor</translation>
    </message>
    <message>
        <source>&amp;Plant Damage</source>
        <translation>&amp;Daño en las plantas</translation>
    </message>
    <message>
        <source>&amp;Print Results</source>
        <translation>&amp;Imprimir resultados</translation>
    </message>
    <message>
        <source>&amp;Quantitative Assessment</source>
        <translation>&amp;Evaluación cuantitativa</translation>
    </message>
    <message>
        <source>&amp;Recommended Action</source>
        <translation>&amp;Acción recomendada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Seed Drill</source>
        <translation>&amp;Sembradora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Solution and Feedback</source>
        <translation>&amp;Solución y evaluación</translation>
    </message>
    <message>
        <source>&amp;Sprayer</source>
        <translation>&amp;Pulverizador</translation>
    </message>
    <message>
        <source>&amp;Symptom Distribution</source>
        <translation>&amp;Distribución de síntomas</translation>
    </message>
    <message>
        <source>&amp;Undo	Alt+BkSp</source>
        <translation>&amp;Deshacer	Alt+Retroceso</translation>
    </message>
    <message>
        <source>&amp;Variety/Cultivar/Source</source>
        <translation>&amp;Variedad/cultivar/origen</translation>
    </message>
    <message>
        <source>&amp;Weather</source>
        <translation>&amp;Tiempo</translation>
    </message>
    <message>
        <source>&amp;Weed Management</source>
        <translation>Manejo de &amp;malezas</translation>
    </message>
    <message>
        <source>&amp;Weeds</source>
        <translation>&amp;Malezas</translation>
    </message>
    <message>
        <source>C&amp;lear All	Ctrl+Del</source>
        <translation>&amp;Borrar todo	Ctrl+Supr</translation>
    </message>
    <message>
        <source>C&amp;opy	Ins</source>
        <translation>C&amp;opiar	Insert</translation>
    </message>
    <message>
        <source>Collect...</source>
        <translation>Recoger...</translation>
    </message>
    <message>
        <source>Cut Into</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Exit Lab</source>
        <translation>Salir del laboratorio</translation>
    </message>
    <message>
        <source>Insects...</source>
        <translation>Insectos...</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Observar</translation>
    </message>
    <message>
        <source>Research Weather</source>
        <translation>Consultar el tiempo</translation>
    </message>
    <message>
        <source>Running Totals</source>
        <translation>Totales acumulados</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Guardar &amp;como ...</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>&amp;About This Scenario</source>
        <translation>Acerca de &amp;este escenario</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>A&amp;cción</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Preguntar</translation>
    </message>
    <message>
        <source>&amp;Collected Items</source>
        <translation>&amp;Muestras recogidas</translation>
    </message>
    <message>
        <source>&amp;Diagnosis</source>
        <translation>&amp;Diagnóstico</translation>
    </message>
    <message>
        <source>&amp;Final Diagnosis</source>
        <translation>Diagnóstico &amp;final</translation>
    </message>
    <message>
        <source>&amp;Go Lab</source>
        <translation>&amp;Ir al laboratorio</translation>
    </message>
    <message>
        <source>&amp;Initial Scenario Information</source>
        <translation>&amp;Información inicial del escenario</translation>
    </message>
    <message>
        <source>&amp;Lab</source>
        <translation>&amp;Laboratorio</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <translation>&amp;Bloc de notas</translation>
    </message>
    <message>
        <source>&amp;Running Totals</source>
        <translation>&amp;Totales acumulados</translation>
    </message>
    <message>
        <source>&amp;Show Solution</source>
        <translation>&amp;Mostrar solución</translation>
    </message>
    <message>
        <source>&amp;Solution</source>
        <translation>&amp;Solución</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>A filename must be entered for saving results.</source>
        <translation>Debe indicar un nombre de archivo para guardar los resultados.</translation>
    </message>
    <message>
        <source>A final diagnosis has not been entered!</source>
        <translation>¡No se ha introducido un diagnóstico final!</translation>
    </message>
    <message>
        <source>A name and student number must be entered.</source>
        <translation>Debe introducir un nombre y un número de estudiante.</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Recogida</translation>
    </message>
    <message>
        <source>Could not create window</source>
        <translation>No se pudo crear la ventana</translation>
    </message>
    <message>
        <source>Could not open file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Do you really want to exit Quillomar?</source>
        <translation>¿Seguro que desea salir de Quillomar?</translation>
    </message>
    <message>
        <source>Enter the solution menu?</source>
        <translation>¿Pasar al menú de la solución?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Failure to Print.  Retry.</source>
        <translation>Fallo al imprimir.  Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Archivo modificado</translation>
    </message>
    <message>
        <source>No fungi entered</source>
        <translation>No se han introducido hongos</translation>
    </message>
    <message>
        <source>No information entered</source>
        <translation>No se ha introducido información</translation>
    </message>
    <message>
        <source>No information entered.</source>
        <translation>No se ha introducido información.</translation>
    </message>
    <message>
        <source>No items have been collected.</source>
        <translation>No se ha recogido ninguna muestra.</translation>
    </message>
    <message>
        <source>No items were selected for analysis.</source>
        <translation>No se seleccionó nada para analizar.</translation>
    </message>
    <message>
        <source>No more fungi</source>
        <translation>No hay más hongos</translation>
    </message>
    <message>
        <source>No more insects can be collected.</source>
        <translation>No se pueden recoger más insectos.</translation>
    </message>
    <message>
        <source>Please Note</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Please Note!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Please note</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Print file could not be deleted.</source>
        <translation>No se pudo borrar el archivo de impresión.</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Error de la impresora</translation>
    </message>
    <message>
        <source>Show Fungi</source>
        <translation>Mostrar hongos</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Soil cannot be collected.</source>
        <translation>No se puede recoger suelo.</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Solution Unavailable</source>
        <translation>Solución no disponible</translation>
    </message>
    <message>
        <source>This file already exists.  Overwrite?</source>
        <translation>El archivo ya existe.  ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>This file already exists. Choose another name.</source>
        <translation>El archivo ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>This is the first fungus</source>
        <translation>Este es el primer hongo</translation>
    </message>
    <message>
        <source>This is the first insect.</source>
        <translation>Este es el primer insecto.</translation>
    </message>
    <message>
        <source>This is the last insect.</source>
        <translation>Este es el último insecto.</translation>
    </message>
    <message>
        <source>Too many clocks or timers!</source>
        <translation>¡Demasiados relojes o temporizadores!</translation>
    </message>
    <message>
        <source>You have already collected the soil.</source>
        <translation>Ya ha recogido el suelo.</translation>
    </message>
    <message>
        <source>You have already collected this insect</source>
        <translation>Ya ha recogido este insecto</translation>
    </message>
    <message>
        <source>You have already collected this item.</source>
        <translation>Ya ha recogido esta muestra.</translation>
    </message>
    <message>
        <source>Failure to Print.  Retry.

</source>
        <translation>Fallo al imprimir.  Vuelva a intentarlo.

</translation>
    </message>
    <message>
        <source>Leave without saving your results?</source>
        <translation>¿Salir sin guardar sus resultados?</translation>
    </message>
    <message>
        <source>Solution and Debriefing Information have not been made available!</source>
        <translation>¡La solución y la información de evaluación no están disponibles!</translation>
    </message>
    <message>
        <source>The results are saved in the current folder: the name may not hold &quot;/&quot; or &quot;..&quot;.</source>
        <translation>Los resultados se guardan en la carpeta actual: el nombre no puede contener &quot;/&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 Results are saved in %2.</source>
        <translation>%1 Los resultados se guardan en %2.</translation>
    </message>
    <message>
        <source>%1 is an old file version of Quillomar.  It must be converted.</source>
        <translation>%1 es un archivo de una versión antigua de Quillomar.  Hay que convertirlo.</translation>
    </message>
    <message>
        <source>%1 is not a scenario file of any crop type.</source>
        <translation>%1 no es un archivo de escenario de ningún tipo de cultivo.</translation>
    </message>
    <message>
        <source>Could not find file %1</source>
        <translation>No se encontró el archivo %1</translation>
    </message>
    <message>
        <source>Could not open video file  %1</source>
        <translation>No se pudo abrir el archivo de vídeo  %1</translation>
    </message>
    <message>
        <source>Could not play video file  %1</source>
        <translation>No se pudo reproducir el archivo de vídeo  %1</translation>
    </message>
    <message>
        <source>Could not save file %1: %2.</source>
        <translation>No se pudo guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered.</source>
        <translation>No se puede entrar en la carpeta %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not printed: %2.</source>
        <translation>«%1» no se imprimió: %2.</translation>
    </message>
    <message>
        <source>Failure to Print.  Retry.

%1.</source>
        <translation>Fallo al imprimir.  Vuelva a intentarlo.

%1.</translation>
    </message>
    <message>
        <source>Could not save file.
%1: %2.</source>
        <translation>No se pudo guardar el archivo.
%1: %2.</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Case (line %1 of the source)</source>
        <translation>Caso (línea %1 de la fuente)</translation>
    </message>
    <message>
        <source>Fungus %1</source>
        <translation>Hongo %1</translation>
    </message>
    <message>
        <source>Insect %1</source>
        <translation>Insecto %1</translation>
    </message>
    <message>
        <source>Part %1 (not on the %2 menu)</source>
        <translation>Parte %1 (no está en el menú de %2)</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>Análisis %1</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Case name</source>
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Cost per test</source>
        <translation>Coste por análisis</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Debriefing when done</source>
        <translation>Evaluación si se hizo</translation>
    </message>
    <message>
        <source>Debriefing when not done</source>
        <translation>Evaluación si no se hizo</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Important clue</source>
        <translation>Pista importante</translation>
    </message>
    <message>
        <source>Menu item</source>
        <translation>Elemento de menú</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Plant part</source>
        <translation>Parte de la planta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Show the sponsor&apos;s pictures</source>
        <translation>Mostrar las imágenes del patrocinador</translation>
    </message>
    <message>
        <source>Solution available</source>
        <translation>Solución disponible</translation>
    </message>
    <message>
        <source>Sponsor&apos;s logo</source>
        <translation>Logotipo del patrocinador</translation>
    </message>
    <message>
        <source>Sponsor&apos;s picture</source>
        <translation>Imagen del patrocinador</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre del análisis</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Unused file name</source>
        <translation>Nombre de archivo sin usar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>Part</name>
    <message>
        <source>Achenes</source>
        <translation>Aquenios</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Berry</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Bolls</source>
        <translation>Cápsulas</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Ramas</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Bulbo</translation>
    </message>
    <message>
        <source>Corms/Rhizomes</source>
        <translation>Cormos/rizomas</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Florets</source>
        <translation>Flósculos</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Fruto</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Inflorescence</source>
        <translation>Inflorescencia</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Nodules</source>
        <translation>Nódulos</translation>
    </message>
    <message>
        <source>Nuts</source>
        <translation>Frutos secos</translation>
    </message>
    <message>
        <source>Petioles</source>
        <translation>Pecíolos</translation>
    </message>
    <message>
        <source>Pods</source>
        <translation>Vainas</translation>
    </message>
    <message>
        <source>Pseudostems</source>
        <translation>Pseudotallos</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Estolones</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semillas</translation>
    </message>
    <message>
        <source>Sett</source>
        <translation>Esqueje</translation>
    </message>
    <message>
        <source>Sett Roots</source>
        <translation>Raíces del esqueje</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Brote</translation>
    </message>
    <message>
        <source>Shoot Roots</source>
        <translation>Raíces del brote</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>Tallos</translation>
    </message>
    <message>
        <source>Suckers</source>
        <translation>Hijuelos</translation>
    </message>
    <message>
        <source>Tiller</source>
        <translation>Macollo</translation>
    </message>
    <message>
        <source>Tillers</source>
        <translation>Macollos</translation>
    </message>
    <message>
        <source>Tubers</source>
        <translation>Tubérculos</translation>
    </message>
    <message>
        <source>Weeds</source>
        <translation>Malezas</translation>
    </message>
    <message>
        <source>%1 - Insect%2</source>
        <translation>%1 - Insecto%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source> · actions: mean %1, spread ±%2 (%3 to %4)</source>
        <translation> · acciones: media %1, dispersión ±%2 (de %3 a %4)</translation>
    </message>
    <message>
        <source> · costs: mean $ %1, spread ±%2 ($ %3 to $ %4)</source>
        <translation> · costes: media $ %1, dispersión ±%2 (de $ %3 a $ %4)</translation>
    </message>
    <message>
        <source>Cost ($)</source>
        <translation>Coste ($)</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>No result files were read.</source>
        <translation>No se leyó ningún archivo de resultados.</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source> · the route: %1 expected clues, $ %2</source>
        <translation> · la ruta: %1 pistas esperadas, $ %2</translation>
    </message>
    <message>
        <source> · route not known</source>
        <translation> · ruta desconocida</translation>
    </message>
    <message>
        <source> · %1 not in the chart (no route or no scenario)</source>
        <translation> · %1 fuera del gráfico (sin ruta o sin escenario)</translation>
    </message>
    <message>
        <source> · %1 not classed, left out of the chart and the means</source>
        <translation> · %1 sin clasificar, fuera del gráfico y de las medias</translation>
    </message>
    <message>
        <source>%1 of %2 expected, $ %3: %4</source>
        <translation>%1 de %2 esperadas, $ %3: %4</translation>
    </message>
    <message>
        <source>%1: cost against expected clues obtained</source>
        <translation>%1: coste frente a pistas esperadas obtenidas</translation>
    </message>
    <message>
        <source>One trainee</source>
        <translation>Un estudiante</translation>
    </message>
    <message>
        <source>%1 on one point</source>
        <translation>%1 en un mismo punto</translation>
    </message>
    <message>
        <source>The route: $ %1</source>
        <translation>La ruta: $ %1</translation>
    </message>
    <message>
        <source>Expected clues obtained (of %1)</source>
        <translation>Pistas esperadas obtenidas (de %1)</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Folder: %1
Printed: %2</source>
        <translation>Carpeta: %1
Impreso: %2</translation>
    </message>
    <message>
        <source>%1: obtained by %2 of %3</source>
        <translation>%1: obtenida por %2 de %3</translation>
    </message>
    <message>
        <source>Expected clues:
%1</source>
        <translation>Pistas esperadas:
%1</translation>
    </message>
    <message>
        <source>Expected clues</source>
        <translation>Pistas esperadas</translation>
    </message>
    <message>
        <source>Over route</source>
        <translation>Sobre la ruta</translation>
    </message>
    <message>
        <source>Final diagnosis</source>
        <translation>Diagnóstico final</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Missed expected clues</source>
        <translation>Pistas esperadas omitidas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Files and folders that could not be read</source>
        <translation>Archivos y carpetas que no se pudieron leer</translation>
    </message>
    <message>
        <source>Expected clues obtained: %1 of %2</source>
        <translation>Pistas esperadas obtenidas: %1 de %2</translation>
    </message>
    <message>
        <source>Unneeded tests: %1 ($ %2)</source>
        <translation>Análisis innecesarios: %1 ($ %2)</translation>
    </message>
    <message>
        <source>Cost over the route: $ %1</source>
        <translation>Coste sobre la ruta: $ %1</translation>
    </message>
    <message>
        <source>Expected clues the report cannot tell: %1</source>
        <translation>Pistas esperadas que el informe no permite saber: %1</translation>
    </message>
    <message>
        <source>obtained</source>
        <translation>obtenida</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>omitida</translation>
    </message>
    <message>
        <source>not told by the report</source>
        <translation>el informe no lo dice</translation>
    </message>
    <message>
        <source>Result files (.qlm) are never written. Choose another name.</source>
        <translation>Los archivos de resultados (.qlm) nunca se escriben. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Final diagnosis marked: %1</source>
        <translation>Diagnóstico final calificado: %1</translation>
    </message>
    <message>
        <source>Important clues</source>
        <translation>Pistas importantes</translation>
    </message>
    <message>
        <source> (expected)</source>
        <translation> (esperada)</translation>
    </message>
    <message>
        <source> (not needed)</source>
        <translation> (innecesario)</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the file is larger than this disk or account allows</source>
        <translation>el archivo es más grande de lo que permiten este disco o esta cuenta</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>cancelled by the program</source>
        <translation>cancelado por el programa</translation>
    </message>
    <message>
        <source>cancelled by the user</source>
        <translation>cancelado por el usuario</translation>
    </message>
    <message>
        <source>general error</source>
        <translation>error general</translation>
    </message>
    <message>
        <source>out of disk space</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>no queda memoria</translation>
    </message>
</context>
<context>
    <name>quil::AuthorWindow</name>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source> (%1 bytes in the file)</source>
        <translation> (%1 bytes en el archivo)</translation>
    </message>
    <message>
        <source>; the file holds %1 bytes</source>
        <translation>; el archivo admite %1 bytes</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Demasiado largo: %1</translation>
    </message>
    <message>
        <source>Written, but greyed for ever in the trainee&apos;s menus: see the checks.</source>
        <translation>Escrito, pero siempre en gris en los menús del estudiante: vea las comprobaciones.</translation>
    </message>
    <message>
        <source>Not in the case: the trainee&apos;s menu leaves this out, or says there is no information. Write its text to add it.</source>
        <translation>No está en el caso: el menú del estudiante lo omite o dice que no hay información. Escriba su texto para añadirlo.</translation>
    </message>
    <message>
        <source>The case as the trainee meets it</source>
        <translation>El caso tal como lo ve el estudiante</translation>
    </message>
    <message>
        <source>The trainee&apos;s menus</source>
        <translation>Los menús del estudiante</translation>
    </message>
    <message>
        <source>Form of the chosen item</source>
        <translation>Formulario del elemento elegido</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Route &amp;steps:</source>
        <translation>&amp;Pasos de la ruta:</translation>
    </message>
    <message>
        <source>Route steps</source>
        <translation>Pasos de la ruta</translation>
    </message>
    <message>
        <source>Route total</source>
        <translation>Total de la ruta</translation>
    </message>
    <message>
        <source>&amp;Add Chosen Item</source>
        <translation>&amp;Añadir el elemento elegido</translation>
    </message>
    <message>
        <source>Add Final Dia&amp;gnosis</source>
        <translation>Añadir el dia&amp;gnóstico final</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Ta&amp;ke Step Out</source>
        <translation>&amp;Quitar el paso</translation>
    </message>
    <message>
        <source>Clues o&amp;btained and missed:</source>
        <translation>Pistas o&amp;btenidas y perdidas:</translation>
    </message>
    <message>
        <source>Important clues of the route</source>
        <translation>Pistas importantes de la ruta</translation>
    </message>
    <message>
        <source>Points to note after the &amp;route:</source>
        <translation>Puntos a tener en cuenta tras la &amp;ruta:</translation>
    </message>
    <message>
        <source>Points to note after the route</source>
        <translation>Puntos a tener en cuenta tras la ruta</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Case...</source>
        <translation>&amp;Nuevo caso...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Compile Scenario File</source>
        <translation>Co&amp;mpilar el archivo de escenario</translation>
    </message>
    <message>
        <source>&amp;Play as Trainee</source>
        <translation>&amp;Probar como estudiante</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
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
        <source>Import &amp;Picture...</source>
        <translation>Importar &amp;imagen...</translation>
    </message>
    <message>
        <source>Add &amp;Insect</source>
        <translation>Añadir i&amp;nsecto</translation>
    </message>
    <message>
        <source>Add an insect</source>
        <translation>Añadir un insecto</translation>
    </message>
    <message>
        <source>Add Insect</source>
        <translation>Añadir insecto</translation>
    </message>
    <message>
        <source>Choose the Insects item of a plant part or the soil whose Look is written, then add the insect.</source>
        <translation>Elija el elemento Insectos de una parte de la planta o del suelo cuya observación esté escrita y añada luego el insecto.</translation>
    </message>
    <message>
        <source>Add &amp;Fungus</source>
        <translation>Añadir &amp;hongo</translation>
    </message>
    <message>
        <source>Add a fungus</source>
        <translation>Añadir un hongo</translation>
    </message>
    <message>
        <source>Add Fungus</source>
        <translation>Añadir hongo</translation>
    </message>
    <message>
        <source>Choose the Agar Plates item of a plant part whose Look is written, then add the fungus.</source>
        <translation>Elija el elemento Placas de agar de una parte de la planta cuya observación esté escrita y añada luego el hongo.</translation>
    </message>
    <message>
        <source>Add Chosen Item to the Ro&amp;ute</source>
        <translation>Añadir el elemento elegido a la r&amp;uta</translation>
    </message>
    <message>
        <source>Re&amp;move Item from the Case</source>
        <translation>&amp;Quitar el elemento del caso</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>The Trainee&apos;s &amp;Menus</source>
        <translation>Los &amp;menús del estudiante</translation>
    </message>
    <message>
        <source>The &amp;Form</source>
        <translation>El &amp;formulario</translation>
    </message>
    <message>
        <source>The &amp;Checks</source>
        <translation>Las &amp;comprobaciones</translation>
    </message>
    <message>
        <source>The &amp;Route</source>
        <translation>La &amp;ruta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Quillomar Case Editor</source>
        <translation>&amp;Acerca del Editor de casos de Quillomar</translation>
    </message>
    <message>
        <source>About Quillomar Case Editor</source>
        <translation>Acerca del Editor de casos de Quillomar</translation>
    </message>
    <message>
        <source>Quillomar Case Editor writes the cases of Quillomar for Crop Protection in forms, shows them as the trainee meets them, and checks them as quil-scenario check does.</source>
        <translation>El Editor de casos de Quillomar escribe en formularios los casos de Quillomar para protección de cultivos, los muestra tal como los ve el estudiante y los comprueba como lo hace quil-scenario check.</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>Caso nuevo</translation>
    </message>
    <message>
        <source>No case</source>
        <translation>Ningún caso</translation>
    </message>
    <message>
        <source>Quillomar Case Editor</source>
        <translation>Editor de casos de Quillomar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>Crop of the Case</source>
        <translation>Cultivo del caso</translation>
    </message>
    <message>
        <source>The source names no crop. The &amp;crop whose menus the trainee meets:</source>
        <translation>La fuente no nombra ningún cultivo. El &amp;cultivo cuyos menús ve el estudiante:</translation>
    </message>
    <message>
        <source>Name the crop</source>
        <translation>Nombrar el cultivo</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Nuevo caso</translation>
    </message>
    <message>
        <source>The &amp;crop of the new case:</source>
        <translation>El &amp;cultivo del nuevo caso:</translation>
    </message>
    <message>
        <source>Open Case Source</source>
        <translation>Abrir la fuente de un caso</translation>
    </message>
    <message>
        <source>Case sources (*.yaml *.yml)</source>
        <translation>Fuentes de casos (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Save Case Source</source>
        <translation>Guardar la fuente del caso</translation>
    </message>
    <message>
        <source>The case has changes that are not saved. Save them?</source>
        <translation>El caso tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>The scenario file is not written, because of these errors:</source>
        <translation>El archivo de escenario no se escribe, por estos errores:</translation>
    </message>
    <message>
        <source>The earlier route summary %1 cannot be removed.</source>
        <translation>No se puede borrar el resumen de ruta anterior %1.</translation>
    </message>
    <message>
        <source>Written %1</source>
        <translation>Escrito %1</translation>
    </message>
    <message>
        <source>Play as Trainee</source>
        <translation>Probar como estudiante</translation>
    </message>
    <message>
        <source>The case cannot be played yet, because of these errors:</source>
        <translation>El caso aún no se puede probar, por estos errores:</translation>
    </message>
    <message>
        <source>%1 cannot be started.</source>
        <translation>No se puede iniciar %1.</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Choose the item the picture belongs to first.</source>
        <translation>Elija primero el elemento al que pertenece la imagen.</translation>
    </message>
    <message>
        <source>Save the case first: its pictures go into its folder.</source>
        <translation>Guarde primero el caso: sus imágenes van en su carpeta.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>No se puede leer %1 como imagen: %2</translation>
    </message>
    <message>
        <source>Add a Clip</source>
        <translation>Añadir un vídeo</translation>
    </message>
    <message>
        <source>Save the case first: its clips go into its folder.</source>
        <translation>Guarde primero el caso: sus vídeos van en su carpeta.</translation>
    </message>
    <message>
        <source>Add a Clip to the Case</source>
        <translation>Añadir un vídeo al caso</translation>
    </message>
    <message>
        <source>AVI clips (*.avi *.AVI)</source>
        <translation>Vídeos AVI (*.avi *.AVI)</translation>
    </message>
    <message>
        <source>%1 cannot be copied to %2.</source>
        <translation>No se puede copiar %1 en %2.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Not in the case</source>
        <translation>No está en el caso</translation>
    </message>
    <message>
        <source>  (greyed)</source>
        <translation>  (en gris)</translation>
    </message>
    <message>
        <source>The trainee can never enable it</source>
        <translation>El estudiante nunca puede activarlo</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>Aviso: %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 aviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>Checks: %1</source>
        <translation>Comprobaciones: %1</translation>
    </message>
    <message>
        <source>Checks (%1)</source>
        <translation>Comprobaciones (%1)</translation>
    </message>
    <message>
        <source>No route yet: choose an item in the menus and Add Chosen Item (Ctrl+R).</source>
        <translation>Aún no hay ruta: elija un elemento de los menús y Añadir el elemento elegido (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1. $%2 (so far $%3): %4</source>
        <translation>%1. $%2 (hasta ahora $%3): %4</translation>
    </message>
    <message>
        <source>%1. %2: cannot be taken: %3</source>
        <translation>%1. %2: no se puede tomar: %3</translation>
    </message>
    <message>
        <source>Obtained: %1</source>
        <translation>Obtenida: %1</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Perdida: %1</translation>
    </message>
    <message>
        <source>Total: $%1; important clues obtained %2 of %3</source>
        <translation>Total: $%1; pistas importantes obtenidas: %2 de %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Add to the Route</source>
        <translation>Añadir a la ruta</translation>
    </message>
    <message>
        <source>Choose an item a trainee takes: a Look, a question, a laboratory procedure, an insect to collect.</source>
        <translation>Elija un elemento que toma un estudiante: una observación, una pregunta, un procedimiento de laboratorio, un insecto que recoger.</translation>
    </message>
    <message>
        <source>Final Diagnosis</source>
        <translation>Diagnóstico final</translation>
    </message>
    <message>
        <source>Add %1 to the route</source>
        <translation>Añadir %1 a la ruta</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Quitar el paso</translation>
    </message>
    <message>
        <source>Remove step %1 of the route</source>
        <translation>Quitar el paso %1 de la ruta</translation>
    </message>
    <message>
        <source>Move Step</source>
        <translation>Mover el paso</translation>
    </message>
    <message>
        <source>Move step %1 of the route</source>
        <translation>Mover el paso %1 de la ruta</translation>
    </message>
    <message>
        <source>Choose an item of the trainee&apos;s menus</source>
        <translation>Elija un elemento de los menús del estudiante</translation>
    </message>
    <message>
        <source>Open a case source or start a new case</source>
        <translation>Abra la fuente de un caso o empiece un caso nuevo</translation>
    </message>
    <message>
        <source>On the left are the crop&apos;s menus as the trainee sees them. Greyed, slanted items are not in the case yet: choose one and write its text to add it.</source>
        <translation>A la izquierda están los menús del cultivo tal como los ve el estudiante. Los elementos en gris y cursiva aún no están en el caso: elija uno y escriba su texto para añadirlo.</translation>
    </message>
    <message>
        <source>File &gt; New Case starts a case for one of the nineteen crops; File &gt; Open opens a case source (.yaml).</source>
        <translation>Archivo &gt; Nuevo caso empieza un caso para uno de los diecinueve cultivos; Archivo &gt; Abrir abre la fuente de un caso (.yaml).</translation>
    </message>
    <message>
        <source>Not in the trainee&apos;s menu: nothing under it is in the case yet.</source>
        <translation>No está en el menú del estudiante: nada de lo que contiene está aún en el caso.</translation>
    </message>
    <message>
        <source>Write </source>
        <translation>Escriba </translation>
    </message>
    <message>
        <source>Pla&amp;y Video</source>
        <translation>&amp;Reproducir el vídeo</translation>
    </message>
    <message>
        <source>Video Preview</source>
        <translation>Vista previa del vídeo</translation>
    </message>
    <message>
        <source>Video preview</source>
        <translation>Vista previa del vídeo</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>The program cannot show this file: see the checks.</source>
        <translation>El programa no puede mostrar este archivo: vea las comprobaciones.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Picture %1, %2 x %3 pixels</source>
        <translation>Imagen %1, %2 x %3 píxeles</translation>
    </message>
    <message>
        <source>Case &amp;name:</source>
        <translation>&amp;Nombre del caso:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>A&amp;cknowledgements:</source>
        <translation>A&amp;gradecimientos:</translation>
    </message>
    <message>
        <source>&amp;Solution and debriefing available to the trainee</source>
        <translation>&amp;Solución y evaluación disponibles para el estudiante</translation>
    </message>
    <message>
        <source>Show the sponsor&apos;s &amp;pictures when the case opens</source>
        <translation>Mostrar las &amp;imágenes del patrocinador al abrir el caso</translation>
    </message>
    <message>
        <source>Sponsor&apos;s p&amp;icture:</source>
        <translation>I&amp;magen del patrocinador:</translation>
    </message>
    <message>
        <source>Sponsor&apos;s &amp;logo:</source>
        <translation>&amp;Logotipo del patrocinador:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Cost ($):</source>
        <translation>&amp;Coste ($):</translation>
    </message>
    <message>
        <source>charged only by the laboratory and Quantitative Assessment</source>
        <translation>solo lo cobran el laboratorio y la Evaluación cuantitativa</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>a .bmp, .rle or .gif file in the case&apos;s folder</source>
        <translation>un archivo .bmp, .rle o .gif en la carpeta del caso</translation>
    </message>
    <message>
        <source>I&amp;mport Picture...</source>
        <translation>I&amp;mportar imagen...</translation>
    </message>
    <message>
        <source>V&amp;ideo:</source>
        <translation>&amp;Vídeo:</translation>
    </message>
    <message>
        <source>an .avi clip</source>
        <translation>un vídeo .avi</translation>
    </message>
    <message>
        <source>Add a Clip to the Case...</source>
        <translation>Añadir un vídeo al caso...</translation>
    </message>
    <message>
        <source>The points to note never read the answers to menu items, so this item has no important clue or debriefing texts.</source>
        <translation>Los puntos a tener en cuenta nunca leen las respuestas de los elementos de menú, así que este elemento no tiene pista importante ni textos de evaluación.</translation>
    </message>
    <message>
        <source>Important c&amp;lue: a point to note in the debriefing</source>
        <translation>&amp;Pista importante: un punto a tener en cuenta en la evaluación</translation>
    </message>
    <message>
        <source>Debriefing when &amp;done:</source>
        <translation>Evaluación si se &amp;hizo:</translation>
    </message>
    <message>
        <source>Debriefing when &amp;not done:</source>
        <translation>Evaluación si &amp;no se hizo:</translation>
    </message>
    <message>
        <source>Head&amp;ing:</source>
        <translation>&amp;Encabezado:</translation>
    </message>
    <message>
        <source>&amp;Cost per test ($):</source>
        <translation>&amp;Coste por análisis ($):</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Tests:</source>
        <translation>&amp;Análisis:</translation>
    </message>
    <message>
        <source>A&amp;dd Test</source>
        <translation>Añadir an&amp;álisis</translation>
    </message>
    <message>
        <source>Add a test</source>
        <translation>Añadir un análisis</translation>
    </message>
    <message>
        <source>Take Test O&amp;ut</source>
        <translation>&amp;Quitar el análisis</translation>
    </message>
    <message>
        <source>Take Test Out</source>
        <translation>Quitar el análisis</translation>
    </message>
    <message>
        <source>Take out test %1</source>
        <translation>Quitar el análisis %1</translation>
    </message>
    <message>
        <source>Choose one of the items under it.</source>
        <translation>Elija uno de los elementos que contiene.</translation>
    </message>
    <message>
        <source>Each insect the trainee finds here is one item below. Edit &gt; Add Insect (Ctrl+Shift+I) adds one.</source>
        <translation>Cada insecto que el estudiante encuentra aquí es un elemento debajo. Edición &gt; Añadir insecto (Ctrl+Mayús+I) añade uno.</translation>
    </message>
    <message>
        <source>Each fungus on the plates is one item below. Edit &gt; Add Fungus (Ctrl+Shift+F) adds one.</source>
        <translation>Cada hongo de las placas es un elemento debajo. Edición &gt; Añadir hongo (Ctrl+Mayús+F) añade uno.</translation>
    </message>
    <message>
        <source>Collect takes this to the laboratory, where the procedures below show their findings. It is in the trainee&apos;s menu when one of them is written.</source>
        <translation>Recoger lleva esto al laboratorio, donde los procedimientos de debajo muestran sus resultados. Está en el menú del estudiante cuando uno de ellos está escrito.</translation>
    </message>
    <message>
        <source>Add an &amp;Insect</source>
        <translation>Añadir un i&amp;nsecto</translation>
    </message>
    <message>
        <source>Add a Fu&amp;ngus</source>
        <translation>Añadir un &amp;hongo</translation>
    </message>
    <message>
        <source>Write the part&apos;s Look first: the part comes into the case with it.</source>
        <translation>Escriba primero la observación de la parte: la parte entra en el caso con ella.</translation>
    </message>
    <message>
        <source>Take &amp;Out of the Case</source>
        <translation>&amp;Quitar del caso</translation>
    </message>
    <message>
        <source>Select all tests</source>
        <translation>Seleccionar todos los análisis</translation>
    </message>
    <message>
        <source>Case name, author and pictures</source>
        <translation>Nombre del caso, autor e imágenes</translation>
    </message>
    <message>
        <source>Shown by the program</source>
        <translation>Mostrado por el programa</translation>
    </message>
    <message>
        <source>Initial Lab Information</source>
        <translation>Información inicial del laboratorio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Change the crop</source>
        <translation>Cambiar el cultivo</translation>
    </message>
    <message>
        <source>C&amp;rop:</source>
        <translation>C&amp;ultivo:</translation>
    </message>
</context>
<context>
    <name>quil::ClassTableModel</name>
    <message>
        <source>No unneeded test</source>
        <translation>Ningún análisis innecesario</translation>
    </message>
    <message>
        <source>Unneeded: %1</source>
        <translation>Innecesario: %1</translation>
    </message>
</context>
<context>
    <name>quil::ReportDialog</name>
    <message>
        <source>Report: %1 (%2)</source>
        <translation>Informe: %1 (%2)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Important clues: %1</source>
        <translation>Pistas importantes: %1</translation>
    </message>
    <message>
        <source>The clues are classed against the case&apos;s scenario file, %1, which was found but cannot be used (%2).</source>
        <translation>Las pistas se clasifican según el archivo de escenario del caso, %1, que se encontró pero no se puede usar (%2).</translation>
    </message>
    <message>
        <source>The scenario marks no important clue.</source>
        <translation>El escenario no marca ninguna pista importante.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Archivo de resultados: %1</translation>
    </message>
    <message>
        <source>Scenario: %1 (%2)</source>
        <translation>Escenario: %1 (%2)</translation>
    </message>
    <message>
        <source>Scenario: %1</source>
        <translation>Escenario: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>The report cannot be read now: %1</source>
        <translation>El informe no se puede leer ahora: %1</translation>
    </message>
    <message>
        <source>Important clues</source>
        <translation>Pistas importantes</translation>
    </message>
    <message>
        <source>The clues are classed against the case&apos;s scenario file, %1. It is neither beside the result file, nor in a folder above it up to the folder opened, nor in a scenario folder added with File, Add Scenario Folder, nor among the installed samples: add the folder that holds it.</source>
        <translation>Las pistas se clasifican según el archivo de escenario del caso, %1. No está junto al archivo de resultados, ni en una carpeta superior hasta la carpeta abierta, ni en una carpeta de escenarios añadida con Archivo, Añadir carpeta de escenarios, ni entre los ejemplos instalados: añada la carpeta que lo contiene.</translation>
    </message>
    <message>
        <source>Important clues: not classed</source>
        <translation>Pistas importantes: sin clasificar</translation>
    </message>
    <message>
        <source>Not classed: %1. The scenario was changed after the report was written, or the report is cut off.</source>
        <translation>Sin clasificar: %1. El escenario cambió después de escribirse el informe, o el informe está cortado.</translation>
    </message>
    <message>
        <source>Expected clues obtained: %1 of %2</source>
        <translation>Pistas esperadas obtenidas: %1 de %2</translation>
    </message>
    <message>
        <source>Important clues obtained: %1 of %2 (route not known)</source>
        <translation>Pistas importantes obtenidas: %1 de %2 (ruta desconocida)</translation>
    </message>
    <message>
        <source>expected, </source>
        <translation>esperada, </translation>
    </message>
    <message>
        <source>not needed, </source>
        <translation>innecesario, </translation>
    </message>
    <message>
        <source>%1 — %2%3</source>
        <translation>%1 — %2%3</translation>
    </message>
    <message>
        <source> ($ %1)</source>
        <translation> ($ %1)</translation>
    </message>
    <message>
        <source>Attempt %1 of %2</source>
        <translation>Intento %1 de %2</translation>
    </message>
    <message>
        <source>Final diagnosis mark</source>
        <translation>Nota del diagnóstico final</translation>
    </message>
    <message>
        <source>Not marked</source>
        <translation>Sin calificar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Partly right</source>
        <translation>Parcialmente correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Mark comment</source>
        <translation>Comentario de la nota</translation>
    </message>
    <message>
        <source>Final diagnosis &amp;mark:</source>
        <translation>&amp;Nota del diagnóstico final:</translation>
    </message>
    <message>
        <source>Comm&amp;ent:</source>
        <translation>Com&amp;entario:</translation>
    </message>
    <message>
        <source>Final diagnosis:</source>
        <translation>Diagnóstico final:</translation>
    </message>
    <message>
        <source>&amp;Save Mark</source>
        <translation>&amp;Guardar nota</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimir informe...</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
</context>
<context>
    <name>quil::ResultsWindow</name>
    <message>
        <source>Quillomar Class Results</source>
        <translation>Resultados de la clase Quillomar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>&amp;Caso:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>C&amp;ase:</source>
        <translation>C&amp;aso:</translation>
    </message>
    <message>
        <source>Why it could not be read</source>
        <translation>Por qué no se pudo leer</translation>
    </message>
    <message>
        <source>Unread files</source>
        <translation>Archivos no leídos</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>Char&amp;t</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Unread files</source>
        <translation>Archivos &amp;no leídos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Abrir carpeta...</translation>
    </message>
    <message>
        <source>Add &amp;Scenario Folder...</source>
        <translation>Añadir carpeta de &amp;escenarios...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Print Summary...</source>
        <translation>&amp;Imprimir resumen...</translation>
    </message>
    <message>
        <source>Save Summary as P&amp;DF...</source>
        <translation>Guardar resumen como P&amp;DF...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Quillomar Class Results</source>
        <translation>&amp;Acerca de Resultados de la clase Quillomar</translation>
    </message>
    <message>
        <source>Open a folder of result files with File, Open Folder (Ctrl+O).</source>
        <translation>Abra una carpeta de archivos de resultados con Archivo, Abrir carpeta (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Unread files (%1)</source>
        <translation>Archivos &amp;no leídos (%1)</translation>
    </message>
    <message>
        <source>%1 - Quillomar Class Results</source>
        <translation>%1 - Resultados de la clase Quillomar</translation>
    </message>
    <message>
        <source> · %1 without their scenario</source>
        <translation> · %1 sin su escenario</translation>
    </message>
    <message>
        <source>All cases</source>
        <translation>Todos los casos</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sin resultados.</translation>
    </message>
    <message>
        <source>No result is shown: there is no report to show.</source>
        <translation>No se muestra ningún resultado: no hay informe que mostrar.</translation>
    </message>
    <message>
        <source>Choose a result in the table first.</source>
        <translation>Elija primero un resultado en la tabla.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Result files (.qlm) are never written. Choose another name.</source>
        <translation>Los archivos de resultados (.qlm) nunca se escriben. Elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 results written to %2</source>
        <translation>%1 resultados escritos en %2</translation>
    </message>
    <message>
        <source>Save Summary as PDF</source>
        <translation>Guardar resumen como PDF</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Class summary saved as %1</source>
        <translation>Resumen de la clase guardado como %1</translation>
    </message>
    <message>
        <source>Open Folder of Result Files</source>
        <translation>Abrir carpeta de archivos de resultados</translation>
    </message>
    <message>
        <source>Add Scenario Folder</source>
        <translation>Añadir carpeta de escenarios</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Summary</source>
        <translation>Imprimir resumen</translation>
    </message>
    <message>
        <source>About Quillomar Class Results</source>
        <translation>Acerca de Resultados de la clase Quillomar</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The marks in %1 cannot be read (%2). Marks made now are kept apart until it is mended.</source>
        <translation>Las notas de %1 no se pueden leer (%2). Las notas que ponga ahora se guardan aparte hasta que se repare.</translation>
    </message>
    <message>
        <source>Trainee, number, diagnosis, mark or missed clue</source>
        <translation>Estudiante, número, diagnóstico, nota o pista omitida</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Earlier &amp;attempts</source>
        <translation>Intentos &amp;anteriores</translation>
    </message>
    <message>
        <source>Show each trainee&apos;s earlier attempts on a case, not only the latest</source>
        <translation>Mostrar los intentos anteriores de cada estudiante en un caso, no solo el último</translation>
    </message>
    <message>
        <source>Fro&amp;m:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Points of the chart</source>
        <translation>Puntos del gráfico</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Puntos:</translation>
    </message>
    <message>
        <source>Gradebook</source>
        <translation>Registro de notas</translation>
    </message>
    <message>
        <source>Expected clues the class obtained</source>
        <translation>Pistas esperadas que obtuvo la clase</translation>
    </message>
    <message>
        <source>Case and expected clue</source>
        <translation>Caso y pista esperada</translation>
    </message>
    <message>
        <source>Obtained by</source>
        <translation>Obtenida por</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>De</translation>
    </message>
    <message>
        <source>File or folder</source>
        <translation>Archivo o carpeta</translation>
    </message>
    <message>
        <source>&amp;Gradebook</source>
        <translation>&amp;Registro de notas</translation>
    </message>
    <message>
        <source>C&amp;lues</source>
        <translation>P&amp;istas</translation>
    </message>
    <message>
        <source>Export &amp;Gradebook CSV...</source>
        <translation>Exportar &amp;registro de notas CSV...</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Show &amp;Report and Mark</source>
        <translation>Mostrar &amp;informe y nota</translation>
    </message>
    <message>
        <source>%1 of %2 results shown from %3</source>
        <translation>%1 de %2 resultados mostrados de %3</translation>
    </message>
    <message>
        <source> · %1 files or folders could not be read</source>
        <translation> · %1 archivos o carpetas no se pudieron leer</translation>
    </message>
    <message>
        <source> · %1 not classed</source>
        <translation> · %1 sin clasificar</translation>
    </message>
    <message>
        <source>Chart of cost against expected clues</source>
        <translation>Gráfico del coste frente a las pistas esperadas</translation>
    </message>
    <message>
        <source>The route: %1 expected, $ %2</source>
        <translation>La ruta: %1 esperadas, $ %2</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Earlier attempts: %1. Enter shows them all in the table.</source>
        <translation>Intentos anteriores: %1. Intro los muestra todos en la tabla.</translation>
    </message>
    <message>
        <source>%1 graded</source>
        <translation>%1 calificados</translation>
    </message>
    <message>
        <source>No result is graded against a known route.</source>
        <translation>Ningún resultado se califica según una ruta conocida.</translation>
    </message>
    <message>
        <source>Mark kept for this session only: the marks file cannot be used.</source>
        <translation>Nota guardada solo para esta sesión: el archivo de notas no se puede usar.</translation>
    </message>
    <message>
        <source>The marks could not be saved in %1: %2</source>
        <translation>Las notas no se pudieron guardar en %1: %2</translation>
    </message>
    <message>
        <source>Mark saved in %1</source>
        <translation>Nota guardada en %1</translation>
    </message>
    <message>
        <source>Export Gradebook CSV</source>
        <translation>Exportar registro de notas CSV</translation>
    </message>
    <message>
        <source>%1 trainees written to %2</source>
        <translation>%1 estudiantes escritos en %2</translation>
    </message>
    <message>
        <source>The summary could not be drawn.</source>
        <translation>No se pudo dibujar el resumen.</translation>
    </message>
    <message>
        <source>Failure to Print.  Retry.</source>
        <translation>Fallo al imprimir.  Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Quillomar Class Results

A class&apos;s result files side by side, graded against each case&apos;s optimal route: the expected clues each trainee obtained, the tests the case does not need, and the cost over the route.

Result files are only read, never changed. Marks are kept in %1.</source>
        <translation>Resultados de la clase Quillomar

Los archivos de resultados de una clase uno junto a otro, calificados según la ruta óptima de cada caso: las pistas esperadas que obtuvo cada estudiante, los análisis que el caso no necesita y el coste sobre la ruta.

Los archivos de resultados solo se leen, nunca se modifican. Las notas se guardan en %1.</translation>
    </message>
    <message>
        <source> · %1 file or folder could not be read</source>
        <translation> · %1 archivo o carpeta no se pudo leer</translation>
    </message>
</context>
</TS>
